/*
 * Runs a screen's life. `load` marks the form loaded before telling the application and running
 * its handler, and `unload` runs its handler before clearing the state. `show` loads first.
 */
#include "form.h"

#include "application.h"

namespace zorgant::forms {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::load()
{
    if (loaded_) return;
    // Marking it first makes a nested `load` or `show` from inside `Form_Load` return at once.
    loaded_ = true;
    app_.formLoaded(*this);
    Form_Load();
}

void Form::show()
{
    load();
    if (!loaded_) return;  // the load handler unloaded it again
    visible = true;
    focusRequested = true;
}

void Form::unload()
{
    if (!loaded_) return;
    Form_Unload();
    loaded_ = false;
    visible = false;
    app_.formUnloaded(*this);
}

Control* Form::find(const std::string& controlName, int index) const
{
    for (Control* control : controls_) {
        if (control->name() == controlName && control->index() == index) return control;
    }
    return nullptr;
}

}  // namespace zorgant::forms

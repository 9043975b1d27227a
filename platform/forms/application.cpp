/*
 * Keeps the screen registry's bookkeeping: a form marks itself unloading through formUnloaded,
 * loadedForms skips such forms, and collectUnloaded moves them to retired_ and frees them between
 * events.
 */
#include "application.h"

#include <cstdlib>

namespace zorgant::forms {

Application::~Application() = default;

std::vector<Form*> Application::loadedForms() const
{
    std::vector<Form*> forms;
    for (const auto& [key, entry] : live_) {
        if (!entry->unloading_ && entry->form->isLoaded()) forms.push_back(entry->form.get());
    }
    return forms;
}

void Application::collectUnloaded()
{
    for (auto it = live_.begin(); it != live_.end();) {
        if (it->second->unloading_) {
            retired_.push_back(std::move(it->second));
            it = live_.erase(it);
        } else {
            ++it;
        }
    }
    // Clearing retired_ also frees the screens that screen() replaced.
    retired_.clear();
}

void Application::endProgram()
{
    if (terminate) {
        terminate();
        return;
    }
    // _Exit runs no destructors and no atexit handlers.
    std::_Exit(0);
}

void Application::formLoaded(Form& form)
{
    if (onFormLoaded) onFormLoaded(form);
}

void Application::formUnloaded(Form& form)
{
    for (auto& [key, entry] : live_) {
        if (entry->form.get() == &form) entry->unloading_ = true;
    }
    if (onFormUnloaded) onFormUnloaded(form);
}

}  // namespace zorgant::forms

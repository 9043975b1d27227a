/*
 * Holds the screens' shared globals and services, opens the error dialog through those globals,
 * and finds an open screen by its id.
 */
#include "program.h"

#include "../../platform/base/launcher.h"
#include "dialog.h"

namespace zorgant {

Program::Program(SoundSystem& sound, Random& random)
    : sound(sound), random(random), startProgram(startDetached), programFolder(zorgant::programFolder())
{
}

void Program::showDialog(std::uint8_t kind, const std::string& message)
{
    globals.DialogCode = kind;
    globals.DialogMessage = message;
    // When a listener is set, it hears the message before the dialog screen is shown.
    if (dialogShown) dialogShown(message);
    screen<Dialog>().show();
}

forms::Form* Program::screenById(std::uint8_t id) const
{
    const char* name = nullptr;
    switch (id) {
    case ScreenEncycl: name = "Encycl"; break;
    case ScreenForm1: name = "Form1"; break;
    case ScreenForm3: name = "Form3"; break;
    case ScreenForm6: name = "Form6"; break;
    case ScreenForm7: name = "Form7"; break;
    default: return nullptr;
    }
    // An id outside the five known ones has already returned null; a known id whose form is not
    // loaded also gives null.
    for (forms::Form* form : loadedForms()) {
        if (form->name() == name) return form;
    }
    return nullptr;
}

}  // namespace zorgant

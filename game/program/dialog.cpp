/*
 * Lays out the red error dialog and runs it. Form_Load shows the buttons that fit DialogCode and
 * the text of DialogMessage, then disables the screen in front. A click on any button but Abort
 * writes that button's index into DialogCode as the answer and unloads the form; Form_Unload then
 * enables the screen again. Abort ends the program. The kind and the message must be set in the
 * globals before the dialog loads.
 */
#include "dialog.h"

#include "../../platform/base/screen_units.h"
#include "program.h"

namespace zorgant {

namespace {

// Converts the form's pixel layout to screen units.
constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

const forms::Color DialogRed{192, 0, 0};
const forms::Color ButtonRed{255, 0, 0};

// The button indices match the DialogAnswer values: No 0, Ignore 1, Yes 3.
enum Button { No = 0, Ignore = 1, Abort = 2, Yes = 3 };

}  // namespace

Dialog::Dialog(forms::Application& app) : forms::Form(app, "Dialog")
{
    width = px(402);
    height = px(97);
    border = forms::Border::Fixed;
    movable = false;
    controlBox = false;
    showInTaskbar = false;
    backColor = DialogRed;

    Label1.move(px(8), px(8), px(385), px(49));
    Label1.caption = "При работе программы произошла ошибка.";
    Label1.foreColor = forms::colors::White;
    Label1.transparent = true;
    Label1.font = {"MS Sans Serif", 9.75, false};

    const char* const captions[] = {"Нет", "Игнорировать", "Прервать", "Да"};
    const double lefts[] = {8, 104, 200, 296};
    for (int i = 0; i < 4; ++i) {
        forms::CommandButton& button = KNOP[static_cast<std::size_t>(i)];
        button.move(px(lefts[i]), px(64), px(89), px(25));
        button.caption = captions[i];
        button.backColor = ButtonRed;
        button.onClick = [this, i] { KNOP_Click(i); };
    }
}

Program& Dialog::program() const { return static_cast<Program&>(app()); }

void Dialog::Form_Load()
{
    const std::uint8_t kind = program().globals.DialogCode;
    // A kind outside 1..3 leaves the buttons as designed: all four visible.
    if (kind == DialogFatal || kind == DialogError || kind == DialogQuestion) {
        // A question shows No and Yes, an error shows Ignore and Abort, and a fatal error shows
        // Abort only.
        KNOP[No].visible = kind == DialogQuestion;
        KNOP[Ignore].visible = kind == DialogError;
        KNOP[Abort].visible = kind != DialogQuestion;
        KNOP[Yes].visible = kind == DialogQuestion;
    }
    Label1.caption = program().globals.DialogMessage;
    formsen(true);
}

void Dialog::KNOP_Click(int index)
{
    if (index == Abort) {
        app().endProgram();
        return;
    }
    // The answer overwrites the kind in DialogCode, where the caller reads it.
    program().globals.DialogCode = static_cast<std::uint8_t>(index);
    unload();
}

void Dialog::Form_Unload() { formsen(false); }

void Dialog::formsen(bool blocked)
{
    forms::Form* front = program().screenById(program().globals.CurrentScreen);
    // When CurrentScreen names no screen, nothing is blocked or released.
    if (!front) return;
    front->enabled = !blocked;
    // The screen in front gets the focus back with its controls, so its keys work again.
    if (!blocked) front->setFocus();
}

}  // namespace zorgant

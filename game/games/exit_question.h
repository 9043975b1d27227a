#pragma once
// The exit question Exitp "Выйти в главное меню?" of the battle screen, opened by the
// command column's "Выход" (and Esc): "Да" leaves the battle for the main menu, "Нет"
// goes back to it.
#include "../../platform/forms/controls.h"

namespace zorgant {

class Form3;

// Named for the panel rather than for its question: the question's label keeps the
// game's name ExitQuestion, and a member may not share its class's name.
class ExitQuestionPanel {
public:
    explicit ExitQuestionPanel(Form3& form);

    forms::PictureBox Exitp;
    forms::Label ExitQuestion;  // "Выйти в главное меню?"
    forms::CommandButton Yes;   // "Да"
    forms::CommandButton No;    // "Нет"

    void Yes_Click();
    void No_Click();
    // Its place on the screen: the middle.
    void layOut();

private:
    Form3& f_;
};

}  // namespace zorgant

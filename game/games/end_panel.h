#pragma once
// The end-of-battle panel Picture5: "Победа" or "Поражение" when a leader machine has
// fallen, over the stopped battle, and "Выход" on to the screens that close it.
#include <string>

#include "../../platform/forms/controls.h"
#include "../frontend/endings.h"

namespace zorgant {

class Form3;
struct Battle;

// The screen that follows a finished battle when the player leaves it.
AfterBattle screenAfterBattle(const Battle& b);

class EndPanel {
public:
    explicit EndPanel(Form3& form);

    forms::PictureBox Picture5;
    forms::Label Label4;            // the battle's outcome
    forms::CommandButton Command7;  // "Выход": on to the closing screens

    // Shows the panel with the outcome.
    void show(const std::string& caption);
    void Command7_Click();

private:
    Form3& f_;
};

}  // namespace zorgant

// The exit question of the battle screen.
#include "exit_question.h"

#include "../frontend/form1.h"
#include "../program/program.h"
#include "form3.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

// Lays out the question and its two buttons on Exitp and wires their clicks.
ExitQuestionPanel::ExitQuestionPanel(Form3& form)
    : Exitp(form, "Exitp"), ExitQuestion(form, "ExitQuestion"), Yes(form, "Yes"), No(form, "No"), f_(form)
{
    panel(Exitp, 4800, 1800);
    label(ExitQuestion, Exitp, 300, 300, 4200, 500, "Выйти в главное меню?", CommandFont);
    ExitQuestion.alignment = forms::Label::Align::Centre;
    button(Yes, Exitp, 600, 1000, 1500, 500, "Да");
    button(No, Exitp, 2700, 1000, 1500, 500, "Нет");

    Yes.onClick = [this] { Yes_Click(); };
    No.onClick = [this] { No_Click(); };
}

// Centres Exitp on the form's current size, so it must run after the form has been sized.
// Form3::layOut calls it.
void ExitQuestionPanel::layOut() { Exitp.move(f_.width / 2 - Exitp.width / 2, f_.height / 2 - Exitp.height / 2); }

void ExitQuestionPanel::Yes_Click()
{
    // Besides answering the question, this is also the path taken when the first-map picker is
    // cancelled. The main menu is shown before the battle screen unloads.
    f_.program().screen<Form1>().show();
    f_.unload();
}

// Only the panel hides. Command1_Click does not stop the timer, so nothing else needs restoring.
void ExitQuestionPanel::No_Click() { Exitp.visible = false; }

// The command column's "Выход" asks first.
void Form3::Command1_Click() { exitQuestion.Exitp.visible = true; }

}  // namespace zorgant

#pragma once
// The error dialog: the one place where the program tells the player about a problem or
// asks a yes-or-no question. It blocks the screen in front while it is open.
#include <array>

#include "../../platform/forms/form.h"

namespace zorgant {

class Program;

class Dialog : public forms::Form {
public:
    explicit Dialog(forms::Application& app);

    forms::Label Label1{*this, "Label1"};
    // "Нет", "Игнорировать", "Прервать", "Да".
    std::array<forms::CommandButton, 4> KNOP{
        {{*this, "KNOP", 0}, {*this, "KNOP", 1}, {*this, "KNOP", 2}, {*this, "KNOP", 3}}};

    void KNOP_Click(int index);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    Program& program() const;
    // Disables (or enables again) the screen that CurrentScreen names.
    void formsen(bool blocked);
};

}  // namespace zorgant

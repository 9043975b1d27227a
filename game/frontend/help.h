#pragma once
// The help screen: prints HELP.txt on its picture box and scrolls it. It opens over a
// running battle and does not pause it.
#include "../../platform/forms/form.h"

namespace zorgant {

inline constexpr const char* HelpFileName = "HELP.txt";

class Help : public forms::Form {
public:
    explicit Help(forms::Application& app);

    forms::PictureBox Helppic{*this, "Helppic"};
    forms::CommandButton Up{*this, "Up"};
    forms::CommandButton Down{*this, "Down"};
    forms::CommandButton Ok{*this, "Ok"};  // "Вернуться к игре"

    // Prints the help file anew from the top of the drawing scale.
    void help_txt();
    void Helppic_Paint() { help_txt(); }
    void Up_Click();
    void Down_Click();
    void Ok_Click() { unload(); }

    // The top of Helppic's drawing scale: the text stands this many units higher.
    double ScaleTop = 0;
};

}  // namespace zorgant

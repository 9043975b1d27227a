#pragma once
// The help screen: prints HELP.txt on its picture box and scrolls it. It opens over a
// running battle and does not pause it.
#include <optional>
#include <string>
#include <vector>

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

    // Reads the help file (once each time the screen opens; the text stays as it was read).
    void readHelp();
    // Prints the help text anew from the top of the drawing scale.
    void help_txt();
    // The picture keeps what was printed on it: it is printed again only when the text
    // has moved (printing changes the picture, which would ask for another paint).
    void Helppic_Paint();
    void Up_Click();
    void Down_Click();
    void Ok_Click() { unload(); }

    // The top of Helppic's drawing scale: the text stands this many units higher.
    double ScaleTop = 0;

protected:
    void Form_Load() override { readHelp(); }

private:
    std::vector<std::string> lines_;
    std::optional<double> printedTop_;  // ScaleTop of what the picture shows
};

}  // namespace zorgant

/*
 * Lays out the help window and prints the lines it has read on Helppic's canvas, from a vertical
 * offset that the arrow buttons move by ScrollStep. readHelp runs on each load and forgets the
 * last printed offset, so the next paint prints again. After that, paints print only when ScaleTop
 * has changed.
 */
#include "help.h"

#include "../../platform/base/screen_units.h"
#include "../../platform/base/text_file.h"

namespace zorgant {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

// Down and Up move the text by this many units of the drawing scale.
constexpr double ScrollStep = 1000;

}  // namespace

Help::Help(forms::Application& app) : forms::Form(app, "help")
{
    width = px(491);
    height = px(356);
    border = forms::Border::None;
    showInTaskbar = false;
    backColor = forms::colors::Black;

    Helppic.move(px(10), px(10), px(421), px(304));
    Helppic.backColor = forms::colors::Black;
    Helppic.foreColor = forms::colors::Green;
    Helppic.font = {"MS Sans Serif", 9.75, false};
    Helppic.border = false;
    Helppic.makeCanvas();
    // Lines are 16 pixels apart and start 6 pixels in from the left, in screen units.
    Helppic.canvas->lineHeightUnits = px(16);
    Helppic.canvas->homeX = px(6);
    Up.move(px(441), px(10), px(40), px(40));
    Up.caption = "▲";
    Down.move(px(441), px(274), px(40), px(40));
    Down.caption = "▼";
    for (forms::CommandButton* arrow : {&Up, &Down}) arrow->font = {"MS Sans Serif", 14, true};
    Ok.move(px(10), px(322), px(471), px(26));
    Ok.caption = "Вернуться к игре";
    Ok.font = {"MS Sans Serif", 9.75, true};

    Helppic.onPaint = [this] { Helppic_Paint(); };
    Up.onClick = [this] { Up_Click(); };
    Down.onClick = [this] { Down_Click(); };
    Ok.onClick = [this] { Ok_Click(); };
}

void Help::readHelp()
{
    try {
        lines_ = readTextLines(HelpFileName, LargestText);
    } catch (const std::exception&) {
        // Any read failure leaves a one-line message as the text, so the screen still opens.
        lines_ = {"Ошибка чтения файла помощи."};
    }
    printedTop_.reset();
}

void Help::help_txt()
{
    forms::Canvas& c = *Helppic.canvas;
    // homeY = -ScaleTop. After one Up click ScaleTop is -1000 and the first line prints 1000 units
    // lower; after one Down click it prints 1000 units above the box's top.
    c.homeY = -ScaleTop;
    c.clear(Helppic.backColor);
    for (const std::string& line : lines_) c.print(line, Helppic.foreColor);
    printedTop_ = ScaleTop;
}

void Help::Helppic_Paint()
{
    if (printedTop_ != ScaleTop) help_txt();
}

// There is no limit either way: above the first line there is blank space.
void Help::Up_Click()
{
    ScaleTop -= ScrollStep;
    help_txt();
}

void Help::Down_Click()
{
    ScaleTop += ScrollStep;
    help_txt();
}

}  // namespace zorgant

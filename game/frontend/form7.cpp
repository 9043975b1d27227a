/*
 * Shows the closing text under the end picture. On the player's spaces it replaces the text with a
 * large "КОНЕЦ" and then ends the program. Form_Load hides "КОНЕЦ", and its visibility is the only
 * state that tells the first space from the second.
 */
#include "form7.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../render/picture_catalogue.h"

namespace zorgant {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

// The green of the sights' rings on the end picture, so that the last word belongs to it.
constexpr forms::Color SightsGreen{96, 214, 140};

const char* const ClosingText =
    "Спасибо, что так долго играли в эту игру.  Все события в игре могут оказаться реальными и произойти в "
    "действительности. А может, они уже произошли. Но также возможно, что битва машин на какой-нибудь из планет "
    "идёт сейчас, в данный момент. Может, что машина, наделённая способностью мыслить, уже захватила несколько "
    "галактик, и человечество находится в смертельной опасности.";

}  // namespace

Form7::Form7(forms::Application& app) : ClosingScreen(app, "Form7", 798, 598, forms::Border::Fixed)
{
    // Centred in the 798×598 window: 199 + 400 + 199 = 798 across and 99 + 400 + 99 = 598 down.
    Image1.move(px(199), px(99), px(400), px(400));
    Image1.picture = pictures::holderBase("konec");

    Label2.move(px(24), px(504), px(750), px(90));
    Label2.caption = ClosingText;
    Label2.foreColor = forms::colors::Green;
    Label2.backColor = forms::colors::Black;
    Label2.font = {"MS Sans Serif", 9.75, false};
    Label2.alignment = forms::Label::Align::Centre;

    // Full width and transparent, so once shown the word lies across the picture.
    Label1.move(0, px(214), px(798), px(170));
    Label1.caption = "КОНЕЦ";
    Label1.foreColor = SightsGreen;
    Label1.transparent = true;
    Label1.font = {"MS Sans Serif", 96, false};
    Label1.alignment = forms::Label::Align::Centre;

    onLostFocus = [this] { Form_LostFocus(); };
}

void Form7::Form_Load()
{
    showWayOn();
    Label1.visible = false;
    program().globals.CurrentScreen = ScreenForm7;
    try {
        startMusic(VictoryMusic);
    } catch (const GameError&) {
        // The screen stays up without music, and the space bar still works.
        program().showDialog(DialogError, "Ошибка чтения файла \"konec.bin\"");
    }
}

void Form7::Form_KeyPress(char32_t key)
{
    if (key != U' ') return;
    // The first space shows the word and drops the text; the second ends the program.
    if (Label1.visible) {
        app().endProgram();
        return;
    }
    Label1.visible = true;
    Label2.visible = false;
}

// The space bar must reach this screen: it takes the focus back, unless the error
// dialog holds it.
void Form7::Form_LostFocus()
{
    if (enabled) setFocus();
}

}  // namespace zorgant

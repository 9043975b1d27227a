/*
 * Plays the victory flight. Form_Load starts the music and then calls loadtime, which starts
 * Timer1. Each tick shrinks the ship, lifts it up the screen and moves it to the next of its four
 * frames. The four korpic images stay hidden and only lend their pictures and sizes to korabl,
 * which stretches to each scaled size. FlightTick, ShipY and FrameCount are shared by Form_Load,
 * loadtime and the timer, so loadtime has to run after Form_Load has set the tick. The space bar
 * leads on to Form8 at any moment.
 */
#include "form6.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/rounding.h"
#include "../../platform/base/screen_units.h"
#include "../render/picture_catalogue.h"
#include "form8.h"
#include "launch_record.h"

namespace zorgant {

namespace {

constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

const forms::Font StoryFont{"Impact", 15.75, false};

const char* const StoryText =
    "Превосходная победа!  Планета под вашим контролем. Но это ещё не конец… Скоро ваши первые космические "
    "корабли  взлетят с этой планеты. Вся система Аракулта станет домом для ваших машин.  Вы узнаете, что "
    "существует много разных цивилизаций. Но править ВСЕМ СУЩЕСТВУЮЩИМ БУДЕТ ТОЛЬКО ОДИН…";

}  // namespace

Form6::Form6(forms::Application& app) : ClosingScreen(app, "Form6", 800, 600, forms::Border::None)
{
    movable = false;
    picture = pictures::holderBase("Form6");

    Label1.move(px(24), px(14), px(752), px(118));
    Label1.caption = StoryText;
    Label1.foreColor = forms::colors::Green;
    Label1.transparent = true;
    Label1.font = StoryFont;
    Label1.alignment = forms::Label::Align::Centre;

    // The frames keep their pictures' own size; the ship stretches whichever it shows.
    const pictures::Holder& frame = pictures::Holders[static_cast<std::size_t>(pictures::holderIndex("korpic"))];
    // The four frames are consecutive pictures from the "korpic" base, all sized from that name's
    // catalogue entry.
    for (int i = 0; i < 4; ++i) {
        korpic[i].picture = static_cast<forms::PictureId>(pictures::holderBase("korpic") + i);
        korpic[i].move(0, 0, frame.widthUnits, frame.heightUnits);
        korpic[i].visible = false;
    }
    korabl.stretch = true;
    korabl.visible = false;
    korabl.picture = korpic[0].picture;
    korabl.move(0, 0, frame.widthUnits, frame.heightUnits);
    // The timer runs once loadtime has given it its interval.
    Timer1.interval = 0;

    Timer1.onTimer = [this] { Timer1_Timer(); };
    onLostFocus = [this] { Form_LostFocus(); };
}

void Form6::Form_Load()
{
    showWayOn();
    program().globals.CurrentScreen = ScreenForm6;
    FlightScale = 1;
    FlightTick = 200;
    try {
        startMusic(VictoryMusic);
    } catch (const GameError&) {
        program().showDialog(DialogError, "Не найден файл \"konec.bin\".");
        // Returning here skips loadtime, so Timer1 keeps interval 0 and the ship never appears.
        return;
    }
    loadtime();
    program().beep();
}

void Form6::loadtime()
{
    try {
        readLaunchRecord();  // its mode and speed are read, but the flight keeps its own pace
    } catch (const GameError&) {
        program().showDialog(DialogError, "Ошибка чтения файла \"file.bin\".");
        return;
    }
    // Only this starts the timer; ShipY 7500 is the height the climb starts from.
    Timer1.interval = 50;
    ShipY = 7500;
    FrameCount = 0;
}

void Form6::Timer1_Timer()
{
    try {
        if (FrameCount > LastFrame) return;
        FrameCount += 1;
        FlightTick += 1;
        // FlightScale = 100 / (FlightTick - 100). The tick starts at 200, so the first tick gives
        // 100/101 ≈ 0.99, tick 600 gives 0.2 and tick 2100 gives 0.05, and the ship keeps
        // shrinking.
        FlightScale = static_cast<double>(FlightDivisor) / (FlightTick - FlightDivisor);
        const double s = FlightScale;
        if (FlightTick > 0 && FlightScale > 0) {
            // Centred by the width the ship had in the tick before.
            ShipX = static_cast<std::int32_t>(divTrunc(roundToInt(width), 2) - divTrunc(roundToInt(korabl.width), 2));
            // The climb slows with the scale: at 0.99 the ship rises 5 units a tick, and at 0.05
            // round(0.25) is 0, so it stops rising while it goes on shrinking.
            ShipY -= roundToInt(5 * s);
            korabl.move(ShipX, ShipY);
            korabl.visible = true;
            // FrameCount is raised before use, so the frames run 1, 2, 3, 0 from the first tick.
            const forms::Image& frame = korpic[FrameCount % 4];
            korabl.picture = frame.picture;
            korabl.width = roundToInt(s * frame.width);
            korabl.height = roundToInt(s * frame.height);
        }
    } catch (const GameError&) {
        program().beep();
        program().showDialog(DialogError, UnexpectedErrorText);
    }
}

void Form6::Form_KeyPress(char32_t key)
{
    if (key == U' ') leadOn<Form8>();
}

// The space bar must reach this screen: it takes the focus back, unless the error
// dialog holds it.
void Form6::Form_LostFocus()
{
    if (enabled) setFocus();
}

}  // namespace zorgant

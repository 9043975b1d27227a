// The battle screen: its controls, where they stand, and the sound players.
#include "form3.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../../platform/base/text_file.h"
#include "../program/program.h"
#include "../render/picture_catalogue.h"
#include "panel_kit.h"

namespace zorgant {

using namespace panelkit;

namespace {

// The command column on the right is this wide; the left column (minimap and selection panel)
// is as wide as the selection panel's bars reach.
constexpr double CommandColumnWidth = 3000;
// Left column width. The status rows, the message strip and the scroll bar all start at this x.
constexpr double LeftColumnWidth = 5025;
constexpr double MinimapSize = 4215;
// One row of the nine-row selection panel. The panel is 9 × 720 + 300 = 6780 high.
constexpr double SlotHeight = 720;
// Height of the message strip along the bottom edge between the two columns.
constexpr double MessageHeight = 390;

}  // namespace

// The app is cast to Program for its random source, so only a Program may host this screen.
// Players are created first, controls are laid out next, and handlers are wired only once the
// controls exist.
Form3::Form3(forms::Application& app)
    : forms::Form(app, "Form3"), rules(battle, *this, static_cast<Program&>(app).random)
{
    fillsScreen = true;
    border = forms::Border::None;
    keyPreview = true;  // the screen hears the keys before its controls do
    backColor = forms::colors::Black;
    mouseIcon = pictures::holderBase("cursor");
    Timer1.interval = 50;
    createPlayers();
    layOutSidePanels();
    movewindow();  // the pop-up panels to their places
    wireHandlers();
    readConsolePhrases();
}

Form3::~Form3() = default;

// Relies on the same cast as the constructor: the hosting application is the Program.
Program& Form3::program() const { return static_cast<Program&>(app()); }

forms::Form& battleScreen(Program& program) { return program.screen<Form3>(); }

// Makes seven single players plus two banks of 16, one for shots and one for explosions. The music
// player alone is created with true.
void Form3::createPlayers()
{
    SoundSystem& sound = program().sound;
    MediaPlayer1 = sound.createPlayer(true);  // the battle music plays on until halted
    unitvid = sound.createPlayer();
    soundzd = sound.createPlayer();
    complete = sound.createPlayer();
    failed = sound.createPlayer();
    MediaPlayer8 = sound.createPlayer();
    kod = sound.createPlayer();
    for (auto& p : strelba) p = sound.createPlayer();
    for (auto& p : vzrivaetca) p = sound.createPlayer();
}

// Shot and Explosion use index to pick from their bank, and an index outside 0..15 raises. Every
// other kind ignores index. A Player value the switch does not list raises as well.
SoundPlayer& Form3::player(Player which, int index)
{
    auto pick = [index](std::array<std::unique_ptr<SoundPlayer>, 16>& players) -> SoundPlayer& {
        if (index < 0 || index >= 16) raiseIndexError("sound player", index);
        return *players[static_cast<std::size_t>(index)];
    };
    switch (which) {
    case Player::Music: return *MediaPlayer1;
    case Player::Shot: return pick(strelba);
    case Player::Explosion: return pick(vzrivaetca);
    case Player::UnitChosen: return *unitvid;
    case Player::BuildingChosen: return *soundzd;
    case Player::Complete: return *complete;
    case Player::Failed: return *failed;
    case Player::Launch: return *MediaPlayer8;
    case Player::Code: return *kod;
    }
    raiseIndexError("sound player", static_cast<int>(which));
}

// Only this call drops GameError. haltSound and setSoundVolume let a failed lookup propagate.
void Form3::startSound(Player which, int index)
{
    try {
        player(which, index).start();
    } catch (const GameError&) {
        // A missing or broken sound file leaves the battle silent, nothing more.
    }
}

void Form3::haltSound(Player which, int index) { player(which, index).halt(); }

void Form3::setSoundVolume(Player which, int index, int volume) { player(which, index).setVolume(volume); }

void Form3::setPanelPicture(PanelPicture picture)
{
    // Any picture other than Plan1 shows Plan2.
    Picture4.picture = picture == PanelPicture::Plan1 ? pictures::holderBase("Plan1") : pictures::holderBase("Plan2");
}

void Form3::layOutSidePanels()
{
    // ta keeps zero size until layOut gives it the whole form.
    ta.move(0, 0, 0, 0);

    LeftPult.backColor = PanelBack;
    KARTA.move(0, 0, MinimapSize, MinimapSize);
    KARTA.backColor = forms::colors::Black;
    // 2525 / 25 = 101 cells, so cells 0..100 fit across. The canvas is 404 = 101 × 4 pixels.
    KARTA.scaleWidth = KARTA.scaleHeight = 2525;  // 25 units a cell
    KARTA.makeCanvas(404);  // four pixels a cell at the least, so that every cell and the view's frame show

    // Status sits directly under the minimap, its top at 4215.
    Status.move(0, MinimapSize, LeftColumnWidth, 9 * SlotHeight + 300);
    Status.backColor = forms::colors::Black;
    Status.font = PanelFont;
    Status.makeCanvas();
    Status.canvas->homeX = 30;
    // This is 6480 + 40 = 6520. The ninth row begins at 8 × 720 + 10 = 5770, so the hint lands
    // below it.
    Status.canvas->homeY = 9 * SlotHeight + 40;  // the hint stands under the nine rows
    Status.canvas->clear(forms::colors::Black);
    for (int k = 0; k < 9; ++k) {
        // Blank fills of 18 and 14 spaces give the rows their width before any text is set.
        label(nameuv[k], Status, 30, SlotHeight * k + 10, 3200, 190, std::string(18, ' '), SmallFont);
        label(Nomer[k], Status, 3300, SlotHeight * k + 10, 1600, 190, std::string(14, ' '), SmallFont);
        for (forms::Label* l : {&nameuv[k], &Nomer[k]}) {
            l->transparent = false;
            l->backColor = forms::colors::Black;
            l->foreColor = forms::colors::White;
            l->wordWrap = false;
        }
    }
    prokrst.visible = false;

    Pult.width = CommandColumnWidth;
    Pult.backColor = PanelBack;
    place(Picture4, Pult, 0, 0, 3000, 2250);
    Picture4.picture = pictures::holderBase("Plan1");
    Picture4.backColor = forms::colors::Black;
    place(ATAKA, Pult, 0, 2250, 3000, 420);
    ATAKA.caption = "АТАКА";
    ATAKA.foreColor = Amber;
    ATAKA.backColor = forms::colors::Black;
    ATAKA.alignment = forms::Label::Align::Centre;
    ATAKA.font = {"MS Sans Serif", 11, true};

    // Buttons 390 high at a 405 step leave a 15 gap. Starting at 2700 places them just under
    // ATAKA, which ends at 2250 + 420 = 2670.
    const double step = 405, height = 390;
    double y = 2700;
    auto next = [&](forms::CommandButton& b, const char* caption) {
        button(b, Pult, 0, y, 3000, height, caption, CommandFont);
        y += step;
    };
    next(Command3, "Построить");
    next(Command4, "Снять задачу");
    next(fraket, "Пуск ракеты");
    next(Konfig, "Конфигурация");
    next(Bzd, "Ремонт");
    next(VVERH, "Вверх");
    // Left and right share one row: two buttons 1485 wide with a 30 gap. The column holds 14 rows
    // in all, matching 2700 + 14 × 405 in layOut.
    button(VLEVO, Pult, 0, y, 1485, height, "Влево", CommandFont);
    button(VPRAVO, Pult, 1515, y, 1485, height, "Вправо", CommandFont);
    y += step;
    next(Vniz, "Вниз");
    next(Command8, "Сохранить игру");
    next(Command9, "Загрузить игру");
    next(Command10, "Удалить игру");
    next(Command11, "Настройки");
    next(Command12, "Энциклопедия");
    next(Command1, "Выход");

    SOOBSHlbl.backColor = forms::colors::Black;
    SOOBSHlbl.foreColor = MessageGreen;
    SOOBSHlbl.font = {"MS Sans Serif", 9.75, false};
    SOOBSHlbl.wordWrap = false;
}

// Runs on the form's current size. Pult must be placed before editor.placeBeside reads Pult.left.
void Form3::layOut()
{
    ta.move(0, 0, width, height);
    LeftPult.move(0, 0, LeftColumnWidth, height);
    Pult.move(width - CommandColumnWidth, 0, CommandColumnWidth, 2700 + 14 * 405);
    editor.placeBeside(Pult.left);
    feedback.layOut();
    // The strip fills the width between the columns. On a 15360-wide form that is 15360 − 5025 −
    // 3000 = 7335.
    SOOBSHlbl.move(LeftColumnWidth, height - MessageHeight, width - LeftColumnWidth - CommandColumnWidth, MessageHeight);
    // The scroll bar is 255 wide, right of the left column, from the minimap's bottom to the
    // screen's bottom.
    prokrst.move(LeftColumnWidth, MinimapSize, 255, height - MinimapSize);
    exitQuestion.layOut();
    files.layOut();
}

void Form3::wireHandlers()
{
    Timer1.onTimer = [this] { Timer1_Timer(); };
    ATAKA.onClick = [this] { ATAKA_Click(); };
    fraket.onClick = [this] { fraket_Click(); };
    onKeyDown = [this](int key, int shift) { Form_KeyDown(key, shift); };
    // A character without a place in the code page arrives as '?'.
    onKeyPress = [this](char32_t c) {
        // The key is converted to its single code-page byte. An empty conversion becomes '?'.
        const std::string code = toCp1251(toUtf8(c));
        Form_KeyPress(code.empty() ? '?' : static_cast<unsigned char>(code.front()));
    };
    VLEVO.onClick = [this] { VLEVO_Click(); };
    VPRAVO.onClick = [this] { VPRAVO_Click(); };
    VVERH.onClick = [this] { VVERH_Click(); };
    Vniz.onClick = [this] { Vniz_Click(); };
    KARTA.onMouseDown = [this](forms::MouseButton b, int shift, double x, double y) { KARTA_MouseDown(b, shift, x, y); };
    for (int k = 0; k < 9; ++k) {
        nameuv[k].onMouseDown = [this, k](forms::MouseButton b, int, double, double) { nameuv_MouseDown(k, b); };
        nameuv[k].onMouseMove = [this, k](forms::MouseButton, int, double, double) { nameuv_MouseMove(k); };
    }
    prokrst.onChange = [this] { prokrst_Change(); };
    onActivate = [this] { Form_Activate(); };
    Konfig.onClick = [this] { Konfig_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Bzd.onClick = [this] { Bzd_Click(); };
    Command11.onClick = [this] { Command11_Click(); };
    Status.onPaint = [this] {
        // The hint is printed once after every clearing of the panel, under the rows.
        forms::Canvas& c = *Status.canvas;
        // Anything already printed means the hint is there, so repeated paints do not print it
        // twice.
        if (!c.printed().empty()) return;
        c.currentX = c.homeX;
        c.currentY = c.homeY;
        c.print("\"F1\" - помощь.", forms::colors::White);
    };
    Command1.onClick = [this] { Command1_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
}

}  // namespace zorgant

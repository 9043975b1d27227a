/*
 * Main menu and its settings panel. Form_Load copies the stored launch record into the form's
 * fields. The handlers of the hidden panel Picture1 change those fields as the controls move, and
 * only launch writes them back, together with the mode, before it shows Form3 and hides the menu.
 * Difficulty is different: it lives in program().globals, not in the fields that launch writes.
 */
#include "form1.h"

#include "../../platform/base/game_error.h"
#include "../../platform/base/screen_units.h"
#include "../games/form3.h"
#include "../render/picture_catalogue.h"
#include "program.h"
#include "testmusic.h"

namespace zorgant {

namespace {

// Every layout number in this file is in pixels and goes through px.
constexpr double px(double pixels) { return pixels * UnitsPerPixel; }

const forms::Color PanelGrey{64, 64, 64};
const forms::Color PanelText{0, 255, 0};

const forms::Font MenuFont{"Impact", 24, true};
const forms::Font PanelFont{"MS Sans Serif", 8.25, false};

// Indexed by Faction: 0 for tanks, 1 for spiders, in the same order as the Command7 buttons.
const char* const FactionNames[] = {"Танки", "Пауки"};
// Indexed by difficulty 0..2, in the same order as the Command10 buttons.
const char* const DifficultyTexts[] = {"Сложность для миссий: легко", "Сложность для миссий: средне",
                                       "Сложность для миссий: трудно"};

// The container is set before move, so the coordinates are relative to the panel, not to the form.
void panelLabel(forms::Label& label, forms::Control& panel, double x, double y, double w, double h, const char* text)
{
    label.container = &panel;
    label.move(px(x), px(y), px(w), px(h));
    label.caption = text;
    label.foreColor = PanelText;
    label.transparent = true;
    label.font = PanelFont;
}

void panelButton(forms::CommandButton& button, forms::Control& panel, double x, double y, double w, double h, const char* text)
{
    button.container = &panel;
    button.move(px(x), px(y), px(w), px(h));
    button.caption = text;
    button.font = PanelFont;
}

// Every bar sits at x 212 and is 156 wide, to the right of its label.
void panelBar(forms::ScrollBar& bar, forms::Control& panel, double y, int min, int max, int small, int large)
{
    bar.container = &panel;
    bar.move(px(212), px(y), px(156), px(17));
    bar.min = min;
    bar.max = max;
    bar.smallChange = small;
    bar.largeChange = large;
}

void panelCheck(forms::CheckBox& box, forms::Control& panel, double y, const char* text)
{
    box.container = &panel;
    box.move(px(8), px(y), px(360), px(19));
    box.caption = text;
    box.foreColor = PanelText;
    box.backColor = PanelGrey;
    box.font = PanelFont;
}

}  // namespace

Form1::Form1(forms::Application& app) : forms::Form(app, "Form1")
{
    layOut();
    wireHandlers();
}

Program& Form1::program() const { return static_cast<Program&>(app()); }

void Form1::layOut()
{
    width = px(800);
    height = px(600);
    border = forms::Border::None;
    movable = false;
    showInTaskbar = false;
    backColor = forms::colors::Black;
    mouseIcon = pictures::holderBase("cursor");

    Background.move(0, 0, px(800), px(600));
    Background.picture = pictures::holderBase("menufon");
    Image1.move(px(297), px(56), px(200), px(150));
    Image1.picture = pictures::holderBase("title");

    const std::pair<forms::CommandButton*, const char*> menu[] = {
        {&Command1, "Новая игра"}, {&Onegame, "Одиночная игра"}, {&Command4, "Редактор"},
        {&Command2, "Автор"},      {&Command5, "Настройки"},     {&Command3, "Выход"},
    };
    double y = 216;
    // y starts at 216 and grows by 40 while each button is 41 high, so each button overlaps the
    // next by one pixel: Command1 at 216, Command3 at 416.
    for (auto [button, caption] : menu) {
        button->move(px(275), px(y), px(248), px(41));
        button->caption = caption;
        button->font = MenuFont;
        y += 40;
    }

    // The panel stays hidden until Command5 opens it and Command8 closes it.
    Picture1.move(px(212), px(174), px(376), px(309));
    Picture1.backColor = PanelGrey;
    Picture1.visible = false;

    panelButton(Command7[0], Picture1, 8, 6, 80, 19, "Танки");
    panelButton(Command7[1], Picture1, 92, 6, 80, 19, "Пауки");
    panelLabel(Label2, Picture1, 180, 8, 188, 17, "Танки");
    panelLabel(Label3, Picture1, 8, 30, 80, 17, "Ваше имя:");
    Text1.container = &Picture1;
    Text1.move(px(92), px(28), px(276), px(19));
    Text1.font = PanelFont;
    Text1.setText(TankPlayerName);
    panelButton(Command9[0], Picture1, 8, 50, 360, 19, "Включить звуковое сопровождение");
    panelButton(Command9[1], Picture1, 8, 71, 360, 19, "Выключить звуковое сопровождение");
    panelLabel(Label4, Picture1, 8, 93, 360, 17, "Звуковое сопровождение");
    panelLabel(DIFF, Picture1, 8, 115, 176, 17, "Сложность для миссий: ");
    panelButton(Command10[0], Picture1, 188, 113, 58, 19, "Легко");
    panelButton(Command10[1], Picture1, 249, 113, 58, 19, "Средне");
    panelButton(Command10[2], Picture1, 310, 113, 58, 19, "Трудно");
    panelLabel(Label1, Picture1, 8, 137, 200, 17, "Скорость");
    // The bar's position is not stored directly: Hspeed_Change passes it through speed.moved,
    // which yields the TickInterval.
    panelBar(Hspeed, Picture1, 137, -5000, -1, 10, 100);
    panelLabel(speedReadout, Picture1, 118, 137, 90, 17, "");
    speedReadout.alignment = forms::Label::Align::Right;
    speedReadout.visible = false;
    panelLabel(Label7, Picture1, 8, 158, 200, 17, "Громкость музыки");
    // Both volume bars run from -3000 to 0, and Kofpogl runs from 0 to 100. These ranges fit the
    // int16_t and uint8_t fields that their handlers cast into.
    panelBar(gromkostmusic, Picture1, 158, -3000, 0, 50, 300);
    panelLabel(Label8, Picture1, 8, 179, 200, 17, "Громкость звуков");
    panelBar(gromkostzvukov, Picture1, 179, -3000, 0, 50, 300);
    panelLabel(Label9, Picture1, 8, 200, 200, 17, "Поглощаемость звуков атмосферой");
    panelBar(Kofpogl, Picture1, 200, 0, 100, 1, 10);
    panelCheck(Check1, Picture1, 221, "Выводить окна в центре экрана");
    panelCheck(UFOfl, Picture1, 241, "Неопознанные Летающие Обьекты (НЛО)");
    panelCheck(Klassika, Picture1, 261, "Классическое управление");
    panelButton(Command6, Picture1, 8, 283, 176, 22, "ТЕСТ");
    panelButton(Command8, Picture1, 192, 283, 176, 22, "ОК");
}

void Form1::wireHandlers()
{
    Command1.onClick = [this] { Command1_Click(); };
    Onegame.onClick = [this] { Onegame_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    // i is captured by value, so each button passes its own index. A capture by reference would
    // leave every handler with the loop's final value.
    for (int i = 0; i < 2; ++i) Command7[static_cast<std::size_t>(i)].onClick = [this, i] { Command7_Click(i); };
    for (int i = 0; i < 2; ++i) Command9[static_cast<std::size_t>(i)].onClick = [this, i] { Command9_Click(i); };
    for (int i = 0; i < 3; ++i) Command10[static_cast<std::size_t>(i)].onClick = [this, i] { Command10_Click(i); };
    Text1.onChange = [this] { Text1_Change(); };
    Hspeed.onChange = [this] { Hspeed_Change(); };
    gromkostmusic.onChange = [this] { gromkostmusic_Change(); };
    gromkostzvukov.onChange = [this] { gromkostzvukov_Change(); };
    Kofpogl.onChange = [this] { Kofpogl_Change(); };
    Check1.onClick = [this] { Check1_Click(); };
    UFOfl.onClick = [this] { UFOfl_Click(); };
    Klassika.onClick = [this] { Klassika_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
}

void Form1::Form_Load()
{
    program().globals.CurrentScreen = ScreenForm1;
    LaunchRecord stored;
    try {
        // Both calls are inside the try, so a failure of either one leads to the defaults.
        touchPlayerName();
        stored = readLaunchRecord();
    } catch (const GameError&) {
        // A record that cannot be read (a folder in its place) is read as a missing one:
        // the menu comes up with the defaults, and the player is told that something
        // in the game folder is wrong.
        stored = LaunchRecord{};
        program().showDialog(DialogError, UnexpectedErrorText);
    }
    // This also runs on the error path, so the empty record gets the same defaults as a stored
    // one.
    stored = withMenuDefaults(stored);
    TickInterval = stored.TickInterval;
    Faction = stored.Faction;
    SoundOff = stored.SoundOff;
    MusicVolume = stored.MusicVolume;
    EffectsVolume = stored.EffectsVolume;
    SoundAbsorption = stored.SoundAbsorption;
    CentredWindows = stored.CentredWindows;
    UfosEnabled = stored.UfosEnabled;
    ClassicControls = stored.ClassicControls;
    PlayerName = TankPlayerName;
}

void Form1::launch(LaunchMode mode)
{
    // The record is built from the fields, which the handlers keep current, not by reading the
    // controls back.
    LaunchRecord record;
    record.Mode = mode;
    record.TickInterval = TickInterval;
    record.Faction = Faction;
    record.SoundOff = SoundOff;
    record.MusicVolume = MusicVolume;
    record.EffectsVolume = EffectsVolume;
    record.SoundAbsorption = SoundAbsorption;
    record.CentredWindows = CentredWindows;
    record.UfosEnabled = UfosEnabled;
    record.ClassicControls = ClassicControls;
    try {
        // The launch record is written first. If writing the name then fails, the new launch
        // record stays on disk while the menu remains.
        writeLaunchRecord(record);
        writePlayerName(PlayerName);
    } catch (const GameError&) {
        // Without its two files the battle screen cannot start: the menu stays.
        program().showDialog(DialogError, UnexpectedErrorText);
        return;
    }
    // The menu is hidden, not unloaded, so its fields survive until ClosingScreen::backToMenu
    // shows it again.
    program().screen<Form3>().show();
    hide();
}

void Form1::Command1_Click() { launch(ModeCampaign); }
void Form1::Onegame_Click() { launch(ModeSingleGame); }
void Form1::Command4_Click() { launch(ModeEditor); }

void Form1::Command2_Click()
{
    // A false return means the program could not be started.
    if (!program().startProgram(program().programFolder / "Автор.exe")) {
        program().showDialog(DialogError, "Не найдено приложение \"Автор.exe\"");
    }
}

void Form1::Command5_Click()
{
    Picture1.visible = true;
    // A Faction other than 0 or 1 leaves the old caption, so FactionNames is never indexed out of
    // range.
    if (Faction == 0 || Faction == 1) Label2.caption = FactionNames[Faction];
    Label1.caption = "Скорость игры: ";
    Text1.setText(PlayerName);
    speed.show(TickInterval, ClassicControls == 0);
    Label4.caption = SoundOff == 0 ? "Звуковое сопровождение: вкл." : "Звуковое сопровождение: выкл.";
    gromkostmusic.setValue(MusicVolume);
    gromkostzvukov.setValue(EffectsVolume);
    Kofpogl.setValue(SoundAbsorption);
    // The % 3 keeps any stored value inside the table; for example, 4 shows the text at index 1,
    // "средне".
    DIFF.caption = DifficultyTexts[program().globals.Difficulty % 3];
    Check1.setValue(CentredWindows);
    UFOfl.setValue(UfosEnabled);
    Klassika.setValue(ClassicControls);
}

void Form1::Command3_Click() { app().endProgram(); }

void Form1::Command7_Click(int index)
{
    Faction = static_cast<std::int16_t>(index);
    Label2.caption = FactionNames[index];
    // Choosing a faction replaces the typed name with that faction's default name.
    PlayerName = index == 0 ? TankPlayerName : SpiderPlayerName;
    Text1.setText(PlayerName);
}

// Every edit is copied at once, so launch always writes the text as it stands.
void Form1::Text1_Change() { PlayerName = Text1.text(); }

void Form1::Command9_Click(int index)
{
    // Index 0 means sound on and 1 means off, matching the order of the Command9 buttons.
    SoundOff = static_cast<std::int16_t>(index);
    Label4.caption = index == 0 ? "Звуковое сопровождение: вкл." : "Звуковое сопровождение: выкл.";
}

void Form1::Command10_Click(int index)
{
    // This goes straight into the program's globals; launch never writes it.
    program().globals.Difficulty = static_cast<std::uint8_t>(index);
    DIFF.caption = DifficultyTexts[index];
}

void Form1::Hspeed_Change()
{
    // When moved returns nothing, TickInterval keeps its value.
    if (const std::optional<int> interval = speed.moved(ClassicControls == 0)) TickInterval = static_cast<std::int16_t>(*interval);
}
void Form1::gromkostmusic_Change() { MusicVolume = static_cast<std::int16_t>(gromkostmusic.value()); }
void Form1::gromkostzvukov_Change() { EffectsVolume = static_cast<std::int16_t>(gromkostzvukov.value()); }
void Form1::Kofpogl_Change() { SoundAbsorption = static_cast<std::uint8_t>(Kofpogl.value()); }
void Form1::Check1_Click() { CentredWindows = static_cast<std::uint8_t>(Check1.value()); }
void Form1::UFOfl_Click() { UfosEnabled = static_cast<std::uint8_t>(UFOfl.value()); }
void Form1::Klassika_Click()
{
    ClassicControls = static_cast<std::uint8_t>(Klassika.value());
    // The speed display depends on the control scheme, so it is redrawn with the new setting.
    speed.show(TickInterval, ClassicControls == 0);
}

void Form1::Command6_Click() { program().screen<TESTmusic>().show(); }

// Closing the panel saves nothing to disk; the fields are written only when launch runs.
void Form1::Command8_Click() { Picture1.visible = false; }

}  // namespace zorgant

// The start of the battle screen: a blank world in one of three modes.
#include "../../platform/base/game_error.h"
#include "../../platform/base/text_file.h"
#include "../frontend/form1.h"
#include "../program/launch_record.h"
#include "../program/program.h"
#include "../frontend/sound_files.h"
#include "../render/battle_pictures.h"
#include "../render/view_fit.h"
#include "form3.h"
#include "spisok.h"
#include "world.h"

namespace zorgant {

namespace {

// Parts of a battle that survive from one start of the battle screen to the next.
void carryOver(const Battle& previous, Battle& next)
{
    next.GroundItemGrid = previous.GroundItemGrid;
    next.MinedGrid = previous.MinedGrid;
    next.UnitGear = previous.UnitGear;
    next.counters = previous.counters;
}

}  // namespace

void Form3::Form_Load()
{
    Battle& b = battle;
    assistant.forget();
    if (program().previousBattle) carryOver(*program().previousBattle, b);
    width = app().screenWidth;
    height = app().screenHeight;
    layOut();

    // This screen is the current one, and the machines' prices are set.
    b.DrawEnabled = 1;
    program().globals.CurrentScreen = ScreenForm3;
    rules.ozenkaunitov();
    machines.pisatelceniunitov();
    // The battle's sounds, each player on its file.
    MediaPlayer1->setFileName(soundFile(soundName(SoundUse::BattleMusic)));
    for (auto& p : strelba) p->setFileName(soundFile(soundName(SoundUse::Shot)));
    for (auto& p : vzrivaetca) p->setFileName(soundFile(soundName(SoundUse::Explosion)));
    unitvid->setFileName(soundFile(soundName(SoundUse::UnitsSelected)));
    soundzd->setFileName(soundFile(soundName(SoundUse::BuildingSelected)));
    complete->setFileName(soundFile(soundName(SoundUse::MissionComplete)));
    failed->setFileName(soundFile(soundName(SoundUse::MissionFailed)));
    MediaPlayer8->setFileName(soundFile(soundName(SoundUse::RocketLaunch)));
    // A new battle: no mission passed, orders in attack stance, no campaign mission yet.
    b.LevelPassed = 0;
    b.AttackMode = FlagOn;
    ATAKA.caption = "АТАКА";
    b.Mission = 255;
    rules.random.seedFromClock();
    // Every building row cleared; row 0 holds the full stocks that nothing draws on.
    clearBuildings(b);
    b.BuildingTable[0].Aluminium = StockLimit;
    b.BuildingTable[0].Energy = StockLimit;
    b.BuildingTable[0].X11 = StockLimit;
    machines.Btank.picture = holder("mashknop")[0];
    // The map open to machines and sight.
    b.BlockGrid.fill(0);
    b.SolidGrid.fill(0);
    // No panel open yet.
    exitQuestion.Exitp.visible = false;
    configuration.Konf.visible = false;
    files.Sandl.visible = false;
    // The menu has just written the record and applied its defaults; values a damaged
    // file could still hold are brought into the settings' ranges.
    const auto& handed = program().handedLaunch;
    const LaunchRecord launch = withinRanges(handed ? handed->record : readLaunchRecord());
    const std::uint8_t mode = launch.Mode;
    b.TickInterval = launch.TickInterval;
    b.Faction = launch.Faction;
    b.SoundOff = launch.SoundOff;
    b.MusicVolume = launch.MusicVolume;
    b.EffectsVolume = launch.EffectsVolume;
    b.SoundAbsorption = launch.SoundAbsorption;
    b.CentredWindows = launch.CentredWindows;
    b.UfosEnabled = launch.UfosEnabled;
    ClassicControls = launch.ClassicControls == 1;
    Timer1.interval = b.TickInterval;
    // The machine factory's buttons of the player's faction only.
    machines.hideOtherFaction(b.Faction);
    // Volumes and settings from the record, also shown on the settings panel.
    MediaPlayer1->setVolume(b.MusicVolume);
    const int music = MediaPlayer1->volume();
    complete->setVolume(music);
    failed->setVolume(music);
    settings.gromkostmusic.setValue(music);
    settings.gromkostzvukov.setValue(b.EffectsVolume);
    unitvid->setVolume(b.EffectsVolume);
    soundzd->setVolume(b.EffectsVolume);
    settings.Kofpogl.setValue(b.SoundAbsorption);
    settings.Check1.setValue(b.CentredWindows);
    settings.Klassika.setValue(ClassicControls ? 1 : 0);
    // The player's name: handed over by the menu, or read from its file, which is used up.
    if (handed) {
        b.PlayerName = handed->playerName;
    } else {
        b.PlayerName = readPlayerName();
        std::error_code ec;
        std::filesystem::remove(PlayerNameFile, ec);
    }
    // The mode of the start: the editor, a campaign under its story panel, or a single game under the map picker.
    if (mode == ModeEditor) {
        editor.Panelred.visible = true;
        b.EditorMode = FlagOn;
    } else if (mode == ModeCampaign || mode == ModeSingleGame) {
        editor.Panelred.visible = false;
        b.EditorMode = 0;
        if (mode == ModeSingleGame) files.openMapPicker();
        if (mode == ModeCampaign) {
            story.open();
            b.Mission = 0;
        }
    }
    // The weapons' charge, damage and range.
    fillWeaponTable(b);
    // Fog over the whole map, and bare ground under it.
    b.PiInt = 3;
    b.FogGrid.fill(FogHidden);
    b.TerrainGrid.fill(0);
    // A thousand random patches of grass.
    rules.random.seedFromClock();
    for (int i = 0; i < 1000; ++i) {
        const int x = static_cast<int>(100 * rules.random.next());
        const int y = static_cast<int>(100 * rules.random.next());
        b.TerrainGrid(x, y) = roundToInt(5 * rules.random.next());
    }
    rules.random.next();
    rules.random.next();
    // The step length of the start, and the battle's music.
    b.StepLen = 25;
    if (b.SoundOff == 0) startSound(Player::Music);
    // The view's top-left corner five cells in from the map's.
    b.ViewY = 5.0 * CellSize;
    b.ViewX = 5.0 * CellSize;
    // The first sprites show a tank until the first drawing hands them out.
    for (int i = 1; i <= 9; ++i) b.ta[i].picture = pictures::holderBase("Image4");
    // Every unit row parked and free.
    parkUnitRows(b);
    // Row 0's footprint closed, which only repeats the map border.
    const BuildingRow& zero = b.BuildingTable[0];
    for (int dx = 0; dx <= 2; ++dx) {
        for (int dy = 0; dy <= 1; ++dy) b.BlockGrid(zero.X + dx, zero.Y + dy) = 1;
    }
    // Every building row numbered and its footprint seen.
    for (int r = 0; r <= LastBuildingRow; ++r) {
        BuildingRow& building = b.BuildingTable[r];
        building.Number = r + 1;
        for (int dx = 0; dx <= 2; ++dx) {
            for (int dy = 0; dy <= 1; ++dy) b.FogGrid(building.X + dx, building.Y + dy) = 0;
        }
    }
    // Every standing building closes its footprint to machines and sight.
    rules.ob_pr_zd();
    // A first mission that cannot be read is reported as any failure of the start;
    // the battle screen then opens on what the file left, so the player can leave it.
    if (mode == ModeCampaign && b.EditorMode == 0) {
        try {
            rules.nextlevel();
        } catch (const GameError&) {
            reportUnexpectedError();
        }
        rules.sdvig();
    }
    // The view's size from the screen, and the view placed.
    b.ViewScale = fittingViewScale(width, height);
    b.ViewCols = viewCells(width, b.ViewScale);
    b.ViewRows = viewCells(height, b.ViewScale);
    rules.sdvig();
    // The button that opens the encyclopedia in a battle opens the editor's panel in the editor.
    Command12.caption = b.EditorMode == 0 ? "Энциклопедия" : "Панель редактора";
    // Nothing may leave the map across its border.
    closeBorder(b);
    // The editor neither saves nor loads through the battle's buttons.
    Command8.visible = b.EditorMode != FlagOn;
    Command9.visible = b.EditorMode != FlagOn;
    // The tick counter starts.
    b.TickCount = 0;
}

void Form3::Form_Unload()
{
    program().previousBattle = std::make_shared<const Battle>(battle);
    // The device list belongs to the editor: it goes with the battle screen.
    if (Spisok* list = program().loadedScreen<Spisok>()) list->unload();
}

void Form3::setSelectionRow(int slot, const std::string& name, const std::string& number)
{
    nameuv[slot].caption = name;
    Nomer[slot].caption = number;
}

// The command buttons, the editor panel and the minimap, and then the key preview, are
// switched off while a pop-up panel is open and on again when it closes.
void Form3::switchCommands(bool on)
{
    forms::Control* const switched[] = {&Command3, &Command4,  &fraket,    &Konfig,   &Bzd,   &VVERH,
                                        &Vniz,     &VPRAVO,    &VLEVO,     &Command1, &Command8, &Command9,
                                        &Command10, &Command11, &editor.Panelred, &KARTA};
    for (forms::Control* c : switched) c->enabled = on;
    keyPreview = on;
}

void Form3::otkl() { switchCommands(false); }

void Form3::vkl() { switchCommands(true); }

// The pop-up panels to their places: each to its own, or all to the middle of the screen
// when the windows are centred. The one table of where each panel stands.
void Form3::movewindow()
{
    const std::pair<forms::PictureBox*, std::pair<double, double>> panels[] = {
        {&weapons.BUILDOR, {3000, 2000}}, {&construction.buildzd, {3000, 2000}}, {&machines.Build, {3690, 2070}},
        {&configuration.Konf, {3000, 1000}}, {&files.Sandl, {7560, 1800}}, {&endPanel.Picture5, {7900, 7500}},
        {&settings.Picture6, {6000, 5000}}, {&unloading.smresurs, {6000, 5000}}, {&waitPanel.sleep, {6000, 5000}},
    };
    for (const auto& [p, position] : panels) {
        p->move(position.first, position.second);
        if (battle.CentredWindows == 1) {
            const long long W = roundToInt(width), H = roundToInt(height);
            const long long w = roundToInt(p->width), h = roundToInt(p->height);
            p->move(static_cast<double>(W / 2 - w / 2), static_cast<double>(H / 2 - h / 2));
        }
    }
}

void Form3::reportUnexpectedError() { program().showDialog(DialogError, UnexpectedErrorText); }

void Form3::reportError(const std::string& message) { program().showDialog(DialogError, message); }

int Form3::difficulty() const { return program().globals.Difficulty; }

}  // namespace zorgant

/*
 * Adds to the battle screen what the player sees beyond the game's own controls: the end panel's
 * load button, a speed readout, the campaign goal line and the panel shown between missions, stock
 * reports, loss alerts with a sound and a minimap ping, and centring the view on a cell. The
 * constructor creates the controls on the form and wires their handlers; layOut places them once
 * the side panels have their places; afterTick runs after each tick and updates stocks, the
 * mission, alerts and the minimap, in that order. Most entry points check on() first, so under
 * classic controls the form's own handlers act alone.
 */
#include "feedback.h"

#include <algorithm>
#include <cmath>

#include "../../platform/base/game_error.h"
#include "../../platform/base/rounding.h"
#include "../frontend/speed_steps.h"
#include "../games/form3.h"
#include "../frontend/sound_files.h"
#include "../games/missions.h"
#include "../games/panel_kit.h"
#include "reasons.h"
#include "save_notes.h"
#include "stocks.h"

namespace zorgant {

using namespace panelkit;

namespace {

// The end panel's one button as the game places it, and the two side by side.
constexpr double ButtonTop = 1100, ButtonHeight = 500;
// With the load button shown, Exit moves right and narrows: load spans 150 to 2150 and exit 2350
// to 4350, a gap of 200; shown alone, exit spans 1200 to 3300.
constexpr double ExitLeft = 1200, ExitWidth = 2100;
constexpr double PairWidth = 2000, LoadLeft = 150, PairExitLeft = 2350;

// How long a ping stays on the minimap, in ticks.
constexpr int PingTicks = 60;

const char* const AlarmSound = soundName(SoundUse::Beep);

// A mission numbered at or below this is treated as a campaign mission and shows a goal line.
constexpr int LastCampaignMission = 5;

}  // namespace

// speed is built from speedReadout, which is declared before it and so is already constructed when
// speed is made.
Feedback::Feedback(Form3& form)
    : endLoad(form, "endLoad"), speedReadout(form, "speedReadout"), goalLine(form, "goalLine"), missionDone(form, "missionDone"),
      missionDoneText(form, "missionDoneText"), missionDoneOk(form, "missionDoneOk"), selectedStocks(form, "selectedStocks"),
      totalStocks(form, "totalStocks"), speed(form.settings.Hspeed, speedReadout), f_(form)
{
    goalLine.foreColor = Amber;
    goalLine.backColor = forms::colors::Black;
    goalLine.font = PanelFont;
    goalLine.wordWrap = false;
    goalLine.visible = false;
    panel(missionDone, 7200, 2700);
    label(missionDoneText, missionDone, 300, 250, 6600, 1600, "", CommandFont);
    missionDoneText.alignment = forms::Label::Align::Centre;
    button(missionDoneOk, missionDone, 2400, 2000, 2400, 500, "Дальше", CommandFont);
    missionDoneOk.onClick = [this] { missionDoneOk_Click(); };

    button(endLoad, form.endPanel.Picture5, LoadLeft, ButtonTop, PairWidth, ButtonHeight, "Загрузить игру (F3)", CommandFont);
    endLoad.visible = false;
    endLoad.onClick = [this] { f_.Command9_Click(); };

    label(speedReadout, form.settings.Picture6, 1500, 300, 1550, 300, "");
    speedReadout.foreColor = Amber;
    speedReadout.alignment = forms::Label::Align::Right;
    speedReadout.visible = false;

    label(selectedStocks, form.LeftPult, 0, 0, 0, 0, "", PanelFont);
    label(totalStocks, form.LeftPult, 0, 0, 0, 0, "", PanelFont);
    selectedStocks.foreColor = PanelText;
    totalStocks.foreColor = Amber;
    selectedStocks.visible = totalStocks.visible = false;

    // The list of saved games tells when each was saved and what it is.
    form.files.File1.noteOf = [this](const std::string& name) {
        // Only .sav files get a note, and only while on() holds; every other name gets an empty
        // note.
        return on() && name.ends_with(".sav") ? saveNote(name) : std::string();
    };

    // The player and its file are set up once here; tell only sets the volume and starts it.
    alarm_ = form.program().sound.createPlayer();
    alarm_->setFileName(soundFile(AlarmSound));
}

void Feedback::layOut()
{
    // Below the selection panel's nine rows and its hint.
    const double top = f_.Status.top + f_.Status.height + 60, width = f_.Status.width - 120;
    // The two reports are stacked with a 40-unit gap: the selected one from top to top+620, the
    // totals from top+660 to top+1080.
    selectedStocks.move(60, top, width, 620);
    totalStocks.move(60, top + 660, width, 420);
    // The goal line fills the gap between the left console's right edge and the right console's
    // left edge.
    goalLine.move(f_.LeftPult.width, 0, f_.Pult.left - f_.LeftPult.width, 300);
    missionDone.move(f_.width / 2 - missionDone.width / 2, f_.height / 2 - missionDone.height / 2);
}

bool Feedback::on() const { return !f_.ClassicControls; }

void Feedback::endPanelShown()
{
    endLoad.visible = on();
    if (on()) {
        f_.endPanel.Command7.move(PairExitLeft, ButtonTop, PairWidth, ButtonHeight);
    } else {
        f_.endPanel.Command7.move(ExitLeft, ButtonTop, ExitWidth, ButtonHeight);
    }
}

bool Feedback::loadsOverEndPanel() const { return on() && f_.endPanel.Picture5.visible; }

void Feedback::afterLoad(bool savedGame)
{
    if (!on()) return;
    Battle& b = f_.battle;
    if (f_.endPanel.Picture5.visible) {
        // The ended battle is gone, and its closing music with it.
        f_.endPanel.Picture5.visible = false;
        f_.haltSound(Player::Complete);
        f_.haltSound(Player::Failed);
        // Music comes back only when sound is on (SoundOff is 0).
        if (b.SoundOff == 0) f_.startSound(Player::Music);
    }
    f_.SOOBSHlbl.caption = (savedGame ? "Игра загружена: " : "Карта загружена: ") + b.CurrentFile;
    // The selection list shows what the loaded battle has selected, without the
    // acknowledgement each machine gives when the player chooses it.
    f_.clearSelectionPanel();
    // CurUnit, SelCount and SoundOff are set for each call below and restored afterwards, so the
    // loaded battle keeps its own values. SoundOff is set to 1 to silence the acknowledgement.
    const int curUnit = b.CurUnit, selCount = b.SelCount;
    const auto soundOff = b.SoundOff;
    b.SoundOff = 1;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const int slot = b.UnitTable[r].SelSlot;
        // Only slots 0 to 8 (the panel's nine rows) of living rows are refilled. Unit rows start
        // at 0, building rows at 1.
        if (slot < 0 || slot > 8 || b.UnitTable[r].HP <= 0) continue;
        b.CurUnit = r;
        b.SelCount = slot;
        f_.nazvanie();
    }
    for (int r = 1; r <= LastBuildingRow; ++r) {
        const int slot = b.BuildingTable[r].SelSlot;
        if (slot < 0 || slot > 8 || b.BuildingTable[r].HP <= 0) continue;
        b.CurUnit = r;
        b.SelCount = slot;
        f_.nadpiszdanii();
    }
    b.SoundOff = soundOff;
    b.CurUnit = curUnit;
    b.SelCount = selCount;
    watch_.forget();
    watchedMission_ = b.Mission;  // a loaded mission is no mission done
    // Dropping the last alert means no ping and no jump to a place in the battle that is gone.
    last_.reset();
}

ClosingWay Feedback::closingWay() const
{
    if (!on()) return {};
    const Battle& b = f_.battle;
    // Off, this returns the default ClosingWay. On, the first value is true, and the second is
    // false only for a won campaign battle: mission 3 with the player's ZO alive and no enemy ZO
    // gives {true, false}.
    const bool campaignWon = b.Mission <= 10 && b.PlayerZOAlive != 0 && b.EnemyZOAlive == 0;
    return {true, !campaignWon};
}

void Feedback::orderRefused(const BuildingRow& payer, const Price& price)
{
    if (!on()) return;
    const std::string reason = shortfallReason(payer, price);
    // An empty reason leaves the message line as it was.
    if (!reason.empty()) f_.SOOBSHlbl.caption = reason;
}

void Feedback::afterTick()
{
    const Battle& b = f_.battle;
    showStocks();
    // This must run before watchedMission_ is updated below, because it finds the step to the next
    // mission by comparing the two.
    showMission();
    if (!on()) minimap_.forget();  // the rules paint the minimap meanwhile
    if (!on() || b.Mission != watchedMission_) {
        // A new mission brings other machines into the same rows: no loss to tell.
        watch_.forget();
        watchedMission_ = b.Mission;
        if (!on()) return;
    }
    // Alerts are told in turn, so the last one of a tick holds the message line and the ping.
    for (const Alert& alert : watch_.look(b)) tell(alert);
    paintMinimap();
}

void Feedback::showMission()
{
    const Battle& b = f_.battle;
    const bool campaign = b.Mission <= LastCampaignMission;
    goalLine.visible = on() && campaign;
    if (!goalLine.visible) return;
    goalLine.caption = missionBriefing(b.Mission);
    // The tick that loaded the next mission: the battle waits while the player reads.
    if (watchedMission_ >= 0 && watchedMission_ < LastCampaignMission && b.Mission == watchedMission_ + 1) {
        missionDoneText.caption = std::string("Миссия выполнена\n\n") + missionBriefing(b.Mission);
        // The timer is stopped and otkl is called; missionDoneOk_Click undoes both with the timer
        // and vkl.
        f_.Timer1.enabled = false;
        f_.otkl();
        missionDone.visible = true;
    }
}

void Feedback::missionDoneOk_Click()
{
    missionDone.visible = false;
    f_.Timer1.enabled = true;
    f_.vkl();
}

void Feedback::showStocks()
{
    selectedStocks.visible = totalStocks.visible = on();
    if (!on()) return;
    const Battle& b = f_.battle;
    int shown = -1;
    for (int r = 1; r <= LastBuildingRow; ++r) {
        const BuildingRow& building = b.BuildingTable[r];
        if (building.Side != SidePlayer || building.SelSlot < 0 || !building.standing() || building.Kind >= BuildingFirstDevice) continue;
        // Of the player's standing, selected non-device buildings, the one in the lowest slot is
        // reported: row 4 in slot 2 and row 7 in slot 0 give row 7.
        if (shown < 0 || building.SelSlot < b.BuildingTable[shown].SelSlot) shown = r;
    }
    selectedStocks.caption = shown < 0 ? "" : buildingReport(b, shown);
    totalStocks.caption = stockTotals(b);
}

void Feedback::tell(const Alert& alert)
{
    f_.SOOBSHlbl.caption = alert.text;
    last_ = alert;
    // Each new alert restarts the ping's countdown at 60.
    pingTicks_ = PingTicks;
    const Battle& b = f_.battle;
    // With sound off the alert is only shown in text and on the minimap.
    if (b.SoundOff != 0) return;
    try {
        alarm_->setVolume(b.EffectsVolume);
        alarm_->start();
    } catch (const GameError&) {
        // Without its sound file the alert is only read.
    }
}

void Feedback::paintMinimap()
{
    // Returning before the countdown means the ping's 60 counts are used up only on ticks that are
    // drawn.
    if (f_.battle.DrawEnabled != 1) return;
    std::optional<std::pair<int, int>> ping;
    int radius = 0;
    if (pingTicks_ > 0 && last_) {
        pingTicks_ -= 1;
        ping = std::pair{last_->cellX, last_->cellY};
        // The count drops before the radius is taken, so starting from 60 the radius runs 4, 3, 2,
        // 4, 3, 2 and so on for 60 painted ticks.
        radius = 2 + pingTicks_ % 3;  // a ring that swells while it lasts
    }
    minimap_.paint(f_.battle, *f_.KARTA.canvas, viewCells(), ping, radius);
}

// When on(), the rules paint off screen, so their minimap does not overwrite the one painted here.
forms::Canvas& Feedback::minimapForRules() { return on() ? rulesMinimap_ : *f_.KARTA.canvas; }

CellBox Feedback::viewCells() const
{
    const Battle& b = f_.battle;
    const double scale = b.ViewScale;
    const auto cell = [](double world) { return std::clamp(static_cast<int>(std::floor(world / CellSize)), 0, LastCell); };
    // Screen edges become world units by dividing by the scale. The right and bottom edges are
    // taken one unit in, so an edge that falls exactly on a cell border does not count the next
    // cell.
    return {cell(b.ViewX + f_.LeftPult.width / scale), cell(b.ViewY), cell(b.ViewX + f_.Pult.left / scale - 1),
            cell(b.ViewY + f_.SOOBSHlbl.top / scale - 1)};
}

bool Feedback::minimapPressed(double x, double y)
{
    if (!on()) return false;
    // The minimap has 25 units to a cell: x 130 gives cell 5. Presses outside it are clamped to
    // the edge cells.
    centreViewOn(std::clamp(static_cast<int>(std::floor(x / 25)), 0, LastCell), std::clamp(static_cast<int>(std::floor(y / 25)), 0, LastCell));
    return true;
}

void Feedback::goToLastAlert()
{
    // Before any alert this does nothing.
    if (last_) centreViewOn(last_->cellX, last_->cellY);
}

void Feedback::centreViewOn(int cellX, int cellY)
{
    Battle& b = f_.battle;
    const double scale = b.ViewScale;
    // The middle of the part of the screen between the two side columns and above the
    // message line.
    const double middleX = (f_.LeftPult.width + f_.Pult.left) / 2 / scale;
    const double middleY = f_.SOOBSHlbl.top / 2 / scale;
    // The view's left edge is set so that the cell's centre lands on the middle of the visible
    // area. For example, a left column 100 wide, a right column starting at 900 and scale 2 give
    // middleX = 250.
    const double wantX = (cellX + 0.5) * CellSize - middleX;
    const double wantY = (cellY + 0.5) * CellSize - middleY;
    // Rounding keeps the view aligned to whole cells.
    const double viewX = CellSize * double(roundToInt(wantX / CellSize));
    const double viewY = CellSize * double(roundToInt(wantY / CellSize));
    const Form3::ViewLimits limits = f_.viewLimits();
    // Taking the max keeps the upper bound at or above the lower one, as std::clamp requires, when
    // the map is narrower than the view.
    b.ViewX = std::clamp(viewX, limits.left, std::max(limits.left, limits.right));
    b.ViewY = std::clamp(viewY, limits.top, limits.bottom);
    f_.rules.sdvig();
}

}  // namespace zorgant

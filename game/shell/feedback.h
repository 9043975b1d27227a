#pragma once
// What the battle screen tells the player above the game's own screens: losses as they
// happen, the way back from an ended battle, a readable speed. It reads the tables between
// ticks and acts only through the screen's own handlers; under "Классическое управление"
// it stays silent and the screen is the game's own.
#include <memory>
#include <optional>

#include "../../platform/forms/controls.h"
#include "../../platform/sound/sound_player.h"
#include "../frontend/program.h"
#include "../economy/economy.h"
#include "alerts.h"
#include "minimap.h"
#include "speed_steps.h"

namespace zorgant {

class Form3;

class Feedback {
public:
    explicit Feedback(Form3& form);

    // "Загрузить игру (F3)" on the end panel, beside "Выход".
    forms::CommandButton endLoad;
    // The speed's readout beside the in-game speed bar.
    forms::Label speedReadout;
    // The running mission's goal, across the top of the map view.
    forms::Label goalLine;
    // Between missions: "Миссия выполнена" and the next mission's briefing.
    forms::PictureBox missionDone;
    forms::Label missionDoneText;
    forms::CommandButton missionDoneOk;
    void missionDoneOk_Click();

    // Under the selection panel: the first selected building's stocks and work, and the
    // stocks of all the player's buildings together.
    forms::Label selectedStocks, totalStocks;

    bool on() const;
    // Places what stands beside the screen's side panels (after they have their places).
    void layOut();

    // The end panel has just been shown: its buttons as the setting asks.
    void endPanelShown();
    // A saved game may be loaded over the ended battle (its timer stopped).
    bool loadsOverEndPanel() const;
    // A battle was loaded through the file panel.
    void afterLoad(bool savedGame);
    // How the closing screens lead on when the player leaves this battle.
    ClosingWay closingWay() const;

    // An order its building could not pay: the message line says what is short.
    void orderRefused(const BuildingRow& payer, const Price& price);

    // After every tick of the running battle: alerts of losses and their pings.
    void afterTick();
    // Space: the view to the place of the last alert.
    void goToLastAlert();
    // The view's middle onto a cell.
    void centreViewOn(int cellX, int cellY);
    // A press on the minimap (in its units): true when the view was centred on the
    // pressed cell, false when the game's own press is to act.
    bool minimapPressed(double x, double y);
    // Where the rules paint their minimap: the minimap itself under the classic setting,
    // else a canvas nobody sees.
    forms::Canvas& minimapForRules();
    // The cells the view shows between the side consoles and above the message line.
    CellBox viewCells() const;
    const std::optional<Alert>& lastAlert() const { return last_; }

    // The battle's speed bar: the named steps above the rules, the game's milliseconds
    // under them.
    SpeedBar speed;

private:
    void tell(const Alert& alert);
    void paintMinimap();
    void showStocks();
    void showMission();

    Form3& f_;
    AlertWatch watch_;
    std::optional<Alert> last_;
    int pingTicks_ = 0;
    int watchedMission_ = -1;
    std::unique_ptr<SoundPlayer> alarm_;
    MinimapPainter minimap_;
    forms::Canvas rulesMinimap_{2525, 2525, 2525.0 / 404};
};

}  // namespace zorgant

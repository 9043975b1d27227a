// The tick: every phase of one step of the battle, in its order.
#include "unit_rules.h"

namespace zorgant {

namespace {

// Where the tick is when a run-time error ends it: it decides what the error costs.
enum class Stage { BeforeUnits, Units, Buildings, AfterBuildings };

}  // namespace

void UnitRules::Timer1_Timer()
{
    Stage stage = Stage::BeforeUnits;
    tickSerial_ += 1;
    try {
        // A UFO may land in a single game; the counters of this tick start.
        if (b.Mission == 255 && b.UfosEnabled == 1 && b.EditorMode == 0) Ufolocated();
        b.CycleTick += 1;
        b.PlayerZOAlive = 0;
        b.EnemyZOAlive = 0;
        b.PatrolOrdinal = 1;
        const int ticksBefore = b.TickCount;
        b.TickCount += 1;
        if (ticksBefore == 0) screen.movewindow();
        if (b.TickCount == 32000) b.TickCount = 0;
        // The order marker and the pool handed out afresh, and the ground drawn.
        b.kur.visible = false;
        b.SpriteCount = 0;
        if (b.TickCount % 100 == 0) erasekart();
        if (b.DrawEnabled == 1) trava_ris();
        // The 42-tick cycle: the panel picture blinks, the selection frames go out, fog ages and footprints close.
        if (b.CycleTick == 42) b.CycleTick = 0;
        if (b.CycleTick == 19) {
            screen.setPanelPicture(PanelPicture::Plan1);
            for (int slot = 0; slot < 9; ++slot) b.ta[FirstSelectionFrame + slot].visible = false;
        }
        if (b.CycleTick == 38) screen.setPanelPicture(PanelPicture::Plan2);
        if (b.DrawEnabled == 1 && b.CycleTick == 0) {
            ageFog();
            ob_pr_zd();
        }
        // Every unit row, counting the opponent's machines anew.
        b.EnemyWorkersAlive = 0;
        b.EnemyUnitsAlive = 0;
        stage = Stage::Units;
        for (b.CurUnit = 0; b.CurUnit <= LastUnitRow; b.CurUnit += 1) unitStep();
        // Every building row, then the guided missiles.
        stage = Stage::Buildings;
        for (b.CurUnit = 1; b.CurUnit <= LastBuildingRow; b.CurUnit += 1) buildingStep();
        raketa_upravlen();
        // Fog over what is not seen, the minimap and its view frame.
        stage = Stage::AfterBuildings;
        layFogOverlays();
        if (b.DrawEnabled == 1) kartaobr();
        drawViewFrame();
        // A side without its leader has lost; a mission won leads to the next.
        endOfBattle();
        if (b.LevelPassed == FlagOn) {
            b.LevelPassed = 0;
            l0proiden();
        }
    } catch (const GameError&) {
        // The unit being worked on disappears at once; the next tick runs as usual.
        if (stage == Stage::Units && b.CurUnit >= 0 && b.CurUnit <= LastUnitRow) b.UnitTable[b.CurUnit].HP = 0;
        screen.reportUnexpectedError();
    }
}

void UnitRules::ageFog()
{
    const bool lightAll = b.EditorMode != 0 || b.SeeAll == FlagOn;
    for (int x = 0; x <= LastCell; ++x) {
        for (int y = 0; y <= LastCell; ++y) {
            Byte& fog = b.FogGrid(x, y);
            if (lightAll) {
                fog = 1;
                continue;
            }
            if (fog < 4) fog += 1;
            if (fog > 3) fog = FogHidden;
        }
    }
}

void UnitRules::buildingStep()
{
    const BuildingRow& building = b.BuildingTable[b.CurUnit];
    // Construction countdown.
    constructionStep();
    // Only a finished building works (an empty row counts as one).
    if (building.BuildTimer == 0) {
        productionStep();
        if (building.Side == SideEnemy) enemyProduction();
    }
    // The bars and frame of a selected player building.
    if (building.Side == SidePlayer && building.SelSlot >= 0 && building.HP > 0 && building.Kind > 0) {
        zd_status_ris();
        constructionBar();
    }
    // The building's picture.
    drawBuilding();
}

void UnitRules::endOfBattle()
{
    const bool passive = b.EditorMode == FlagOn || screen.filePanelShown();
    if (b.PlayerZOAlive == 1 || passive) {
        if (b.EnemyZOAlive == 0 && !passive) {
            if (b.SoundOff == 0) {
                screen.haltSound(Player::Music);
                screen.startSound(Player::Complete);
            }
            screen.showEndPanel("Победа");
            screen.setTimerEnabled(false);
        }
        return;
    }
    screen.showEndPanel("Поражение");
    screen.setTimerEnabled(false);
    if (b.SoundOff == 0) {
        screen.haltSound(Player::Music);
        screen.startSound(Player::Failed);
    }
}

}  // namespace zorgant

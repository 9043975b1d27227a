// The campaign: loading a mission into the running battle, the goal test of every unit
// row, and the step from one mission to the next.
#include <algorithm>
#include <cmath>

#include "../../platform/base/game_error.h"
#include "rules.h"
#include "battlefield_file.h"
#include "mission_file.h"
#include "missions.h"

namespace zorgant {

namespace {

// Goal areas in cells (a unit's X and Y divided by the cell size), by Mission.
struct GoalArea {
    double minX, maxX, minY, maxY;
};
constexpr double Anywhere = 1e9;
constexpr GoalArea Goals[5] = {
    {98, Anywhere, 70, Anywhere},  // "Miss1.mis"
    {-Anywhere, Anywhere, 98, Anywhere},
    {-Anywhere, 4, 89, 93},
    {87, 90, 98, Anywhere},
    {98, Anywhere, 48, 51},
};

constexpr int MissionCount = CampaignMissions;

// What the message line tells the player when a mission is loaded: where it goes.
constexpr const char* Briefings[MissionCount] = {
    "Миссия 1. Пробуждение. Найдите свои машины и выведите ЗОТа к посадочной площадке на востоке.",
    "Миссия 2. Каньоны. Пройдите каньоны и стену противника к южному краю карты.",
    "Миссия 3. Рудники. Стройте, добывайте, вооружайтесь. Выход — ущелье на юге западного края карты.",
    "Миссия 4. Крепость. Путь на юг один — туннель под южной стеной крепости, из двора её цитадели.",
    "Миссия 5. Перевал. Прорвитесь через перевал и ворота гавани к причалу на востоке.",
    "Миссия 6. Логово. Уничтожьте ЗОТа противника в сердце его цитадели.",
};
constexpr int LastMission = 5;  // "Miss6.mis", format B, won by the end-of-battle test
constexpr int RevivedHP = 800;

// Whether Mission gives the one extra machine at a difficulty (0 easy, 1 medium, 2 hard).
bool bonusMission(int difficulty, int mission)
{
    if (difficulty == 0) return true;
    if (difficulty == 1) return mission == 0 || mission == 2 || mission == 4;
    return false;
}

// A mission holds what a map holds, and what a map may not hold refuses a mission too:
// only a mission that can run replaces the battle (GameError otherwise, the battle as it
// was).
void takeMission(Battle& battle, Battle& mission)
{
    checkBattlefield(mission, BattlefieldVariant::Map);
    mission.UnitPicture.fill(forms::NoPicture);  // the machines stand anew, some of another kind
    battle = std::move(mission);
}

}  // namespace

const char* missionBriefing(int mission)
{
    if (mission < 0 || mission >= MissionCount) raiseIndexError("mission", mission);
    return Briefings[mission];
}

std::optional<GoalCells> goalCells(int mission)
{
    if (mission < 0 || mission >= LastMission) return std::nullopt;
    const GoalArea& g = Goals[mission];
    const auto cell = [](double at) { return static_cast<int>(std::clamp(at, 0.0, double(LastCell))); };
    return GoalCells{cell(std::ceil(g.minX)), cell(std::ceil(g.minY)), cell(std::floor(g.maxX)), cell(std::floor(g.maxY))};
}

std::string missionFile(int mission)
{
    if (mission < 0 || mission >= MissionCount) raiseIndexError("mission", mission);
    return "Miss" + std::to_string(mission + 1) + ".mis";
}

bool inGoalArea(int mission, double x, double y)
{
    if (mission < 0 || mission >= LastMission) return false;
    const GoalArea& g = Goals[mission];
    return x >= g.minX && x <= g.maxX && y >= g.minY && y <= g.maxY;
}

bool Rules::standsOnMap(const UnitRow& u)
{
    return u.X >= 1 && u.Y >= 1 && u.X / double(CellSize) <= LastCell && u.Y / double(CellSize) <= LastCell;
}

void Rules::l0proiden()
{
    // A mission that cannot be loaded leaves the campaign at the one being played, and
    // says so: raising the number for good would skip the mission that failed.
    const int played = b.Mission;
    b.Mission += 1;
    try {
        nextlevel();
    } catch (const GameError&) {
        b.Mission = static_cast<Byte>(played);
        screen.reportError("Не удаётся загрузить файл \"" + missionFile(played + 1) + "\".");
    }
}

void Rules::nextlevel()
{
    // The last mission is of the other format, in a file of its own.
    if (b.Mission == LastMission) {
        missiya6();
        return;
    }
    b.CurrentFile = missionFile(b.Mission);
    // A missing file is as damaged as a short one.
    loadMissionA(BinaryRecord::openExisting(b.CurrentFile));
}

void Rules::loadMissionA(RecordReader image)
{
    // The mission is read into a copy of the battle and replaces it only when it can
    // run; a damaged one would stop every following tick in the same place for good.
    Battle mission = b;
    // The file gives the buildings and the deposits but not their countdowns, products or
    // mined amounts: the mission's own start whole, not the last map's.
    for (BuildingRow& building : mission.BuildingTable) building.WorkTimer = building.Product = building.BuildTimer = 0;
    mission.MinedGrid.fill(0);
    readMissionA(mission, image, [this, &mission](int row, int) { drawBuildingKind(mission.BuildingTable[row]); });
    takeMission(b, mission);
    // Workers that fell come back; the cells of the player's fallen machines open again.
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        if (!standsOnMap(u)) continue;
        if (u.Kind == KindWorker && u.HP <= 0) u.HP = RevivedHP;
        const int x = Battle::cellOf(u.X), y = Battle::cellOf(u.Y);
        if (u.HP <= 0 && b.SolidGrid(x, y) == 0) b.BlockGrid(x, y) = 0;
    }
    // The file panel closed and the whole map fogged.
    screen.closeFilePanel();
    b.FogGrid.fill(FogHidden);
    // A spider player's tanks are black deaths, and the opponent's spiders and scouts tanks.
    if (b.Faction == 1) {
        for (int r = 0; r <= LastUnitRow; ++r) {
            Int32& kind = b.UnitTable[r].Kind;
            if (r <= LastPlayerRow && kind == KindTank) kind = KindBlackDeath;
            if (r > LastPlayerRow && (kind == KindBlackDeath || kind == KindScout)) kind = KindTank;
        }
    }
    // The leader first, so that the extra machine is a machine beside him, not him.
    reviveLeader();
    if (bonusMission(screen.difficulty(), b.Mission)) reviveFirstFreeRow();
    // A fresh seed, the minimap's view frame redrawn and the mission's message.
    random.seedFromClock();
    sdvig();
    screen.message(missionBriefing(b.Mission));
}

// After each field of the building table a building still of kind 4 becomes a random
// kind 4..22; the constant mixed in first is part of how the game draws it.
void Rules::drawBuildingKind(BuildingRow& building)
{
    random.mix(1);
    Int16& kind = building.Kind;
    if (kind == BuildingSolarBattery) kind = BuildingSolarBattery + roundToInt(18 * random.next());
}

void Rules::reviveFirstFreeRow()
{
    for (int r = 0; r <= LastPlayerRow; ++r) {
        if (b.UnitTable[r].HP <= 0) {
            b.UnitTable[r].HP = RevivedHP;
            return;
        }
    }
}

// A mission whose leader machine stands in a row that received no hit points (the first
// mission on "трудно", where no machine is given) would be lost at its first tick: the
// leader then gets its hit points as the worker machines do.
void Rules::reviveLeader()
{
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.Kind == KindLeader && u.HP > 0) return;
    }
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        if (u.Kind == KindLeader && standsOnMap(u)) {
            u.HP = RevivedHP;
            return;
        }
    }
}

void Rules::missiya6()
{
    const std::string file = missionFile(LastMission);
    try {
        // Every building row cleared before the last mission's file is read.
        for (BuildingRow& building : b.BuildingTable) {
            for (int f = 0; f < BuildingRow::Fields; ++f) building.column(f) = 0;
        }
        screen.setTimerEnabled(false);
        b.CurrentFile = file;
        loadMissionB(BinaryRecord::openExisting(file));
    } catch (const GameError&) {
        // A file that cannot be read leaves the battle as it was.
        screen.reportError("Не удаётся загрузить файл \"" + file + "\".");
    }
}

void Rules::loadMissionB(RecordReader image)
{
    // The last mission is read into a copy of the battle, like the others.
    Battle mission = b;
    const int faction = b.Faction;
    readMissionB(mission, image, [faction](int row, int kind) { return factionKind(faction, row, kind); });
    takeMission(b, mission);
    // Each of the player's machines left without a charge, workers aside, gets a "ПР-1" with
    // 50 shots; leaders and workers carry nothing.
    for (int r = 0; r <= LastUnitRow; ++r) {
        const int kind = b.UnitTable[r].Kind;
        GearRow& gear = b.UnitGear[r];
        if (r <= LastPlayerRow && kind != KindWorker && gear.WeaponCharge == 0) {
            gear.WeaponCharge = 50;
            gear.WeaponKind = WeaponPR1;
        }
        if (kind == KindLeader || kind == KindWorker) gear = GearRow{};
    }
    // Fog over the whole map, the minimap's view frame redrawn, and the battle runs.
    b.FogGrid.fill(FogHidden);
    sdvig();
    b.Mission = LastMission;
    screen.setTimerEnabled(true);
    screen.vkl();
    screen.message(missionBriefing(LastMission));
}

void Rules::SMLEVEL()
{
    if (b.CycleTick != 3) return;
    const int row = b.CurUnit;
    const UnitRow& u = b.UnitTable[row];
    // The stranded machines of the first mission join when one of their places is seen.
    if (b.Mission == 0 && row <= 5 && u.X > 0 && u.Y > 0 && u.HP == 0 && b.FogGrid(Battle::cellOf(u.X), Battle::cellOf(u.Y)) < 4) {
        for (int r = 1; r <= 5; ++r) b.UnitTable[r].HP = RevivedHP;
    }
    // The leader in the mission's goal area wins the mission.
    if (u.Kind == KindLeader && row <= LastPlayerRow && inGoalArea(b.Mission, u.X / double(CellSize), u.Y / double(CellSize))) {
        b.LevelPassed = FlagOn;
    }
}

}  // namespace zorgant

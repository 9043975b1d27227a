#pragma once
// The game's facts, each written once: for every kind of machine and of building the hit
// points a new one starts with, what a factory sends out, what the health bar counts as
// full and what a repair brings back; and the limits and flags the rules share (life and
// wreck, a worker's load, the last rows, the game's true and false). The rules, the
// editor, the missions and the status panel all read them here.
#include <algorithm>
#include <array>

#include "../../platform/base/game_error.h"
#include "tables.h"

namespace zorgant {

// Life limits in HP. An intact unit holds 1..LivingHPLimit (the armour phrase of the code
// console lifts every intact unit to exactly that); the rules that let a unit act, move
// or be drawn whole compare with WreckHPLimit, above which only wrecks lie.
inline constexpr int LivingHPLimit = 1999;
inline constexpr int WreckHPLimit = 2000;
// A wreck (from WreckHP up) burns this much a tick while it stands on a cell; past
// LastWreckHP its row is cleared.
inline constexpr int WreckBurnPerTick = 2000;
inline constexpr int LastWreckHP = 149999;

// The game's truth values in its 16-bit flags (ConsoleOn, SeeAll, EditorMode, AttackMode,
// LevelPassed, ...): -1 is true, 0 false.
inline constexpr int FlagOn = -1;
inline constexpr int FlagOff = 0;

// The most a worker machine carries.
inline constexpr int WorkerCapacity = 10000;

struct MachineFacts {
    int kind;
    int placedHP;       // a player's machine placed by the editor or a map
    int enemyPlacedHP;  // the opponent's: only the human differs, who keeps the common 800
    int fullHP;         // what the health bar counts as 100 %
    int factoryHP;      // a machine a factory sends out; 0: no factory builds the kind
    int startCharge;    // the weapon it leaves a factory with (a scout placed on a map
    int startWeapon;    // gets it too)
    bool mendedByRepairBox;  // a repair box in its storage brings it back to fullHP
};

inline constexpr int UnusedKind = 9;

// One row per unit kind code, in the order of the codes.
inline constexpr std::array<MachineFacts, UnitKinds> MachineTable{{
    //                 placed      full  factory  start weapon           repair box
    {KindTank,          800,  800,  800,  800,     0,  WeaponNone,   true},
    {KindScout,         250,  250,  250,  250,   100,  WeaponCannon, false},
    {KindBlackDeath,    800,  800,  800,  800,     0,  WeaponNone,   true},
    {KindLeader,        800,  800,  800,    0,     0,  WeaponNone,   false},
    {KindLauncher,      401,  401,  401,  401,     0,  WeaponNone,   false},
    {KindWorker,        800,  800,  800,  800,     0,  WeaponNone,   false},
    {KindMegatank,     1100, 1100, 1100,    0,     0,  WeaponNone,   true},
    {KindUfo,           800,  800,  800,    0,     0,  WeaponNone,   false},
    {KindHuman,         100,  800,  800,    0,     0,  WeaponNone,   false},
    {UnusedKind,        800,  800,  800,    0,     0,  WeaponNone,   false},
    {KindLauncherEmpty, 800,  800,  401,    0,     0,  WeaponNone,   false},
}};

// What every kind has unless its row says otherwise: the unused code 9, and a code from
// beyond the table (a file may hold one), read as this.
inline constexpr const MachineFacts& CommonMachine = MachineTable[UnusedKind];

inline const MachineFacts& machineFacts(long long kind)
{
    return kind >= 0 && kind < UnitKinds ? MachineTable[static_cast<std::size_t>(kind)] : CommonMachine;
}

// A table whose rows stand at their own codes, so that a row added out of place fails the
// build rather than give one kind another's facts.
template <typename Row, std::size_t N>
constexpr bool rowsAtTheirCodes(const std::array<Row, N>& table)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].kind != static_cast<int>(i)) return false;
    }
    return true;
}
static_assert(rowsAtTheirCodes(MachineTable));

// A UFO that lands starts higher than any intact machine stands: it sinks one a tick
// until UfoGroundHP, where it stands and fights.
inline constexpr int UfoLandingHP = 600;
inline constexpr int UfoGroundHP = 500;

struct BuildingFacts {
    int kind;
    int startHP;    // placed, raised or repaired; also the health bar's 100 %
    int buildTime;  // construction countdown of one raised during a battle
    int workTime;   // production countdown of one order; 0: it takes no timed orders
};

// One row per building kind 1..4, after the empty row 0; every device (kind 5 and up)
// reads the last row.
inline constexpr std::array<BuildingFacts, BuildingFirstDevice + 1> BuildingKindTable{{
    {0, 0, 0, 0},
    {BuildingConstructionCentre, BuildingStartHP, 1000, 0},
    {BuildingMachineFactory, BuildingStartHP, 1000, 1000},
    {BuildingWeaponsFactory, BuildingStartHP, 1000, 500},
    {BuildingSolarBattery, BuildingStartHP, 1000, 0},
    {BuildingFirstDevice, BuildingStartHP, 1000, 0},
}};
static_assert(rowsAtTheirCodes(BuildingKindTable));

// The facts of a building kind; a negative kind is the game's run-time error.
inline const BuildingFacts& buildingFacts(long long kind)
{
    if (kind < 0) raiseIndexError("building kind", kind);
    return BuildingKindTable[static_cast<std::size_t>(std::min<long long>(kind, BuildingFirstDevice))];
}

// A building repair costs this much of each resource for every hit point it brings back.
inline constexpr int RepairCostPerHP = 5;

// The last row of each side's machines and of the buildings (row 0 is never a building).
inline constexpr int LastBuildingRow = BuildingRows - 1;

}  // namespace zorgant

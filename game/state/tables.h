#pragma once
// The tables of a battle: units, their gear, buildings, weapons and prices. A unit or a
// building is a row number, never an object. Fields keep the widths the game gives them;
// a row or column index out of range is the game's run-time error.
#include <array>
#include <cstdint>

#include "../../platform/base/field.h"
#include "../../platform/base/game_error.h"

namespace zorgant {

inline constexpr int UnitRows = 201;       // rows 0..100 the player's, 101..200 the opponent's
inline constexpr int LastPlayerRow = 100;
inline constexpr int FirstEnemyRow = 101;
inline constexpr int LastUnitRow = 200;
inline constexpr int BuildingRows = 101;   // row 0 is never a building
inline constexpr int WeaponKinds = 11;     // weapon and item codes 0..10
inline constexpr int UnitKinds = 11;       // unit kind codes 0..10

// A fixed-size table whose rows are checked on every access.
template <typename Row, int Rows>
class Table {
public:
    Row& operator[](long long r)
    {
        if (r < 0 || r >= Rows) raiseIndexError(name(), r);
        return rows_[static_cast<std::size_t>(r)];
    }
    const Row& operator[](long long r) const
    {
        if (r < 0 || r >= Rows) raiseIndexError(name(), r);
        return rows_[static_cast<std::size_t>(r)];
    }
    void fill(const Row& value) { rows_.fill(value); }
    static constexpr int size() { return Rows; }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    static constexpr const char* name()
    {
        if constexpr (requires { Row::TableName; }) {
            return Row::TableName;
        } else {
            return "table";
        }
    }
    std::array<Row, Rows> rows_{};
};

// UnitTable: 21 signed 32-bit columns. A row is in use while HP > 0.
struct UnitRow {
    static constexpr const char* TableName = "UnitTable";
    static constexpr int Columns = 21;

    Int32 Spare0, X, Y, SelSlot, DestX, DestY, WantDir, Dir, HP, Number, Kind, Reload, Target, Cargo, CargoKind,
        HomeBuilding, GatherX, GatherY, Stance, Spare19, Spare20;

    // Column by its number (0..20), as the files store them.
    Int32& column(int c);
    const Int32& column(int c) const { return const_cast<UnitRow*>(this)->column(c); }
};

enum UnitColumn : int { ColumnHP = 8, ColumnKind = 10, ColumnHomeBuilding = 15 };

// Unit kinds.
enum UnitKind : int {
    KindTank = 0,
    KindScout = 1,
    KindBlackDeath = 2,
    KindLeader = 3,      // "ЗОТ-1.1"; a side without one has lost
    KindLauncher = 4,    // rocket launcher with its missile
    KindWorker = 5,
    KindMegatank = 6,
    KindUfo = 7,
    KindHuman = 8,
    KindLauncherEmpty = 10,  // rocket launcher after its missile was fired
};

// Life states in HP.
inline constexpr int WreckHP = 100000;   // a hit that takes HP below 1 makes a wreck
inline constexpr int ClearedHP = -20000; // a wreck that burnt out

// Stances.
enum Stance : int { StanceMove = 0, StanceAttack = 1, StanceEngaged = 2 };

// Resource codes: terrain codes of the deposits, and what a worker carries.
enum Resource : int { ResourceAluminium = 19, ResourceX11 = 20, ResourceEnergy = 21 };

// UnitGear: what a unit holds, one row per unit row.
struct GearRow {
    static constexpr const char* TableName = "UnitGear";
    Byte WeaponCharge;  // shots left of the mounted weapon
    Byte WeaponKind;    // 0 none, 1..7
    Byte StoreCharge;   // charge of the item in the storage module
    Byte StoreKind;     // kind of that item, 0 none
    Byte& column(int c);
};

// Weapon and item codes.
enum WeaponCode : int {
    WeaponNone = 0,
    WeaponCannon = 1,      // "Пушка"
    WeaponPR1 = 2,         // "ПР-1"
    WeaponSRP = 3,         // "СРП"
    WeaponDeath = 4,       // "Смерть"
    WeaponSmallRockets = 5,  // "Маленькая ракетница"
    WeaponRepairBox = 6,   // "Ремонтный ящик"
    WeaponBuiltIn = 7,     // the UFO's gun
};

struct WeaponRow {
    static constexpr const char* TableName = "WeaponTable";
    Byte NewCharge;  // charge of a new item
    Byte Damage;     // damage per hit
    Byte Range;      // range in cells
};

// BuildingTable: 13 signed 16-bit fields. A building covers 3 x 2 cells.
struct BuildingRow {
    static constexpr const char* TableName = "BuildingTable";
    static constexpr int Fields = 13;

    Int16 X, Y, Kind, HP, SelSlot, Number, Aluminium, Energy, X11, Side, WorkTimer, Product, BuildTimer;

    Int16& column(int c);
    const Int16& column(int c) const { return const_cast<BuildingRow*>(this)->column(c); }
    bool standing() const { return Kind > 0 && HP > 0; }
};

enum BuildingKind : int {
    BuildingConstructionCentre = 1,  // "Строительный Центр"
    BuildingMachineFactory = 2,      // "Завод Машин"
    BuildingWeaponsFactory = 3,      // "Завод Вооружения"
    BuildingSolarBattery = 4,        // "СБ"
    BuildingFirstDevice = 5,         // the devices of the editor's list
};

enum Side : int { SidePlayer = 0, SideEnemy = 1, SideNeutral = 2 };

inline constexpr int BuildingStartHP = 2000;
inline constexpr int StockLimit = 32000;

// PriceTable: aluminium, energy and Х11 price by unit kind.
struct PriceRow {
    static constexpr const char* TableName = "PriceTable";
    Int16 Aluminium, Energy, X11;
};

// The numbering counters: a new unit or building gets counter + 1.
struct Counters {
    Int16 NumTanks, NumScouts, NumBlackDeaths, NumLaunchers, NumWorkers, NumCentres, NumMachineFactories,
        NumWeaponsFactories, NumSolarBatteries;
    Int16& column(int c);
    static constexpr int Count = 9;
    // The column that numbers a kind of the player's machines, or -1 for the kinds that
    // have no number (the leader, the megatank, UFOs and humans).
    static int ofUnitKind(int kind);
    // The column that numbers a kind of building 1..4, or -1 for devices.
    static int ofBuildingKind(int kind);
};

}  // namespace zorgant

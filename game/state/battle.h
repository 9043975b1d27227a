#pragma once
// Everything a battle holds, as plain data: the tables, the map layers, the counters and
// the shared fields of the battle screen. The rules work on it; the screen draws it.
#include <array>
#include <string>

#include "../../platform/forms/controls.h"
#include "currency.h"
#include "grids.h"
#include "tables.h"

namespace zorgant {

// One element of the sprite pool: the picture it shows and where, in screen units
// relative to the view. Higher elements lie over lower ones.
struct Sprite {
    static constexpr const char* TableName = "ta";
    bool visible = false;
    double x = 0, y = 0;
    forms::PictureId picture = forms::NoPicture;
    // What the view adds around the picture so that the sides and the things on the ground
    // tell apart at a glance (the pictures are the same for both sides): a machine's or a
    // building's side, or an item lying on the ground.
    enum class Mark : std::uint8_t { None, Player, Opponent, PlayerBuilding, OpponentBuilding, Item } mark = Mark::None;
};

inline constexpr int PoolSize = 1303;          // ta(0)..ta(1302)
inline constexpr int LastGeneralSprite = 800;  // ta(1)..ta(800): terrain, items, units, buildings, missiles
inline constexpr int FirstFogSprite = 801;     // ta(801)..ta(1090)
inline constexpr int LastFogSprite = 1090;
inline constexpr int FirstSelectionFrame = 1091;  // ta(1091 + slot)
inline constexpr int FirstSparkSprite = 1100;     // ta(1100 + row)

// What a press on the map view does (PlaceCode), where a name says more than the number:
// the editor's tools are the unit kinds 0..8, terrain 10..20, buildings 30..33, devices
// 34..48 (34 the device list's choice), items 100..106 and the two removals; 251..254 is
// a paid building waiting for its site.
enum PlaceCodeValue : int {
    PlaceDevice = 34,
    PlaceLastDevice = 48,
    PlaceRemoveBuilding = 150,
    // "Удалить юнита" has a code of its own, so that a press with it never takes the
    // place of a paid solar battery (254) nor a paid battery's press removes machines.
    PlaceRemoveUnits = 151,
    PlaceNothing = 255,
};

// A guided missile's record, one per unit row (the launcher's).
struct MissileRow {
    static constexpr const char* TableName = "MissileTable";
    float ClimbX = 0, ClimbY = 0, AimX = 0, AimY = 0, FallY = 0, ClimbReference = 0;
    float& column(int c);
};

struct SparkRow {
    static constexpr const char* TableName = "Spark";
    double X = 0, Y = 0;   // SparkPos
    Byte Frame, Kind;      // SparkState
};

// Whether a building of a kind with its top-left on (x, y) can ever work there: its six
// cells lie on the map, and so does the row in front of a machine factory, a weapons
// factory or a solar battery, which puts out its machines, items or energy there.
constexpr bool buildingFitsMap(int kind, int x, int y)
{
    const bool usesFront = kind == BuildingMachineFactory || kind == BuildingWeaponsFactory || kind == BuildingSolarBattery;
    return x >= 0 && x + 2 <= LastCell && y >= (usesFront ? 1 : 0) && y + 1 <= LastCell;
}

struct Battle : MapLayers {
    // Tables.
    Table<UnitRow, UnitRows> UnitTable;
    Table<GearRow, UnitRows> UnitGear;
    Table<BuildingRow, BuildingRows> BuildingTable;
    Table<WeaponRow, WeaponKinds> WeaponTable;
    Table<PriceRow, UnitKinds> PriceTable;
    Table<Byte, UnitRows> ReloadTime;
    Table<Byte, UnitRows> StepCount;
    Table<Int16, UnitRows> DirHold;
    Counters counters;
    Table<MissileRow, UnitRows> MissileTable;
    Table<SparkRow, UnitRows> Sparks;

    // Shared fields of the battle.
    Int16 StepLen{41};
    Currency ViewX, ViewY;
    Int16 TickCount, CycleTick;
    Int16 CurUnit, OtherRow;
    Int32 CurCellX, CurCellY;
    Int16 DirDX, DirDY;
    Int16 AtCellCentre, UnitMoving;
    Int16 AttackMode{-1};
    Int16 EditorMode;
    Byte Mission{255};
    Int16 LevelPassed;
    Byte PlayerZOAlive;
    Int16 EnemyZOAlive, EnemyUnitsAlive, EnemyWorkersAlive;
    Int16 DirChosen, DirBefore, ScanStep;
    Int32 AimCellX, AimCellY;
    Int16 PatrolOrdinal;
    std::array<Byte, 2> PatrolPoint{};
    Byte EnemyBuildStage;
    Int16 EnemyProdTurn;  // the opponent's machine factories' rotation, 0..4
    Int16 PiInt{3};

    // The battle sound pool.
    std::array<Byte, 22> SoundState{};
    std::array<Int16, 3> SoundPending{};

    // Drawing.
    Table<Sprite, PoolSize> ta;
    // The picture each machine showed when it was last drawn. The pool is handed out anew
    // every tick, so a tick in which no rule sets a machine's picture shows this one, not
    // whatever its element showed before (NoPicture: not drawn since its row was empty).
    std::array<forms::PictureId, UnitRows> UnitPicture = [] {
        std::array<forms::PictureId, UnitRows> none;
        none.fill(forms::NoPicture);
        return none;
    }();
    Sprite kur;  // the marker of the last order point
    Byte ViewCols, ViewRows;
    Int16 MapViewLeft, MapViewRight, MapViewTop, MapViewBottom;
    Int16 SpriteCount, FogSpriteCount;
    // The elements of this tick's ground (terrain and the items on it): what is drawn under
    // the machines and buildings.
    int GroundSpriteCount = 0;
    Byte DrawEnabled{1};
    Int16 SeeAll;
    // Screen units a world unit takes on the map view: 1 where the drawn window fits the
    // pool; on larger displays the cell grows so that it still does.
    double ViewScale = 1;

    // Input on the map view and the panels.
    Int16 PressX, PressY, ReleaseX, ReleaseY, ClickFlag, OrderOrdinal;
    Byte SelCount;
    Int16 MissileAiming;
    Byte BuildFromX, BuildFromY, PlaceCode;
    Byte BuildChoice{1};  // the building the construction panel shows, 1..4
    Int16 WallX, WallY;
    std::array<Byte, 6> KonfSlots{};
    Int16 DragSlot, UnloadWorker;
    Byte UnloadKind;
    Int16 UnloadAmount;
    Int16 ConsoleOn;
    std::string ConsoleText;

    // Settings of this battle (from the launch record and the settings panel).
    Int16 TickInterval{50}, Faction, SoundOff, MusicVolume, EffectsVolume;
    Byte SoundAbsorption, CentredWindows, UfosEnabled;
    std::string PlayerName;
    std::string CurrentFile;

    // A new unit of a kind in a free row, standing at rest on cell (x, y), which it closes.
    void standOnCell(int row, int kind, int hp, int x, int y)
    {
        UnitRow& u = UnitTable[row];
        u.HP = hp;
        u.X = x * CellSize;
        u.Y = y * CellSize;
        u.DestX = u.X;
        u.DestY = u.Y;
        BlockGrid(x, y) = 1;
        u.Kind = kind;
    }

    // A new building of a kind with its top-left on (x, y), in the first row whose HP is
    // exactly 0; its row, or -1 when there is none.
    int newBuildingRow(int kind, int x, int y)
    {
        const int row = freeBuildingRow();
        if (row < 0) return -1;
        startBuilding(row, kind, x, y);
        return row;
    }
    // A building row taken by a new building: it starts idle and finished, whatever the
    // row's last building was doing when it fell.
    void startBuilding(int row, int kind, int x, int y)
    {
        BuildingRow& building = BuildingTable[row];
        building.X = x;
        building.Y = y;
        building.Kind = kind;
        building.WorkTimer = 0;
        building.Product = 0;
        building.BuildTimer = 0;
    }
    // Closes a standing building's six cells to machines and sight, and shows the
    // player's own; the cells of a footprint off the map are never written.
    void stampFootprint(const BuildingRow& building)
    {
        for (int dx = 0; dx <= 2; ++dx) {
            for (int dy = 0; dy <= 1; ++dy) {
                const int x = building.X + dx, y = building.Y + dy;
                if (!Grid<Byte>::inside(x, y)) continue;
                BlockGrid(x, y) = 1;
                SolidGrid(x, y) = 1;
                if (building.Side == SidePlayer) FogGrid(x, y) = 0;
            }
        }
    }
    // A cell off the map counts as closed: nothing goes there and nothing is laid there.
    bool cellOpen(long long x, long long y) const { return Grid<Byte>::inside(x, y) && BlockGrid(x, y) == 0; }
    // Closes or opens a cell of the map; past the edge nothing is written.
    void setCellClosed(long long x, long long y, bool closed)
    {
        if (Grid<Byte>::inside(x, y)) BlockGrid(x, y) = closed ? 1 : 0;
    }
    // An item cell on the map with nothing on it, and one on the map holding an item.
    bool itemCellEmpty(long long x, long long y) const
    {
        return Grid<Byte>::inside(x, y) && GroundItemGrid[ItemCode](x, y) == 0 && GroundItemGrid[ItemCharge](x, y) == 0;
    }
    bool itemCellHolds(long long x, long long y) const
    {
        return Grid<Byte>::inside(x, y) && GroundItemGrid[ItemCode](x, y) != 0 && GroundItemGrid[ItemCharge](x, y) != 0;
    }
    // The building row a worker delivers to, while it is a standing building; a fallen
    // home, or a row that is none, is no home.
    const BuildingRow* homeOf(const UnitRow& worker) const
    {
        if (worker.HomeBuilding < 1 || worker.HomeBuilding >= BuildingRows) return nullptr;
        const BuildingRow& home = BuildingTable[worker.HomeBuilding];
        return home.standing() ? &home : nullptr;
    }
    // The six cells of a building's footprint with its top-left on (x, y), seen.
    void revealFootprint(int x, int y)
    {
        for (int dx = 0; dx <= 2; ++dx) {
            for (int dy = 0; dy <= 1; ++dy) FogGrid(x + dx, y + dy) = 0;
        }
    }
    // The first free row (HP <= 0) of the player's rows or of the opponent's, or -1.
    int freeUnitRow(bool player) const
    {
        const int last = player ? LastPlayerRow : LastUnitRow;
        for (int r = player ? 0 : FirstEnemyRow; r <= last; ++r) {
            if (UnitTable[r].HP <= 0) return r;
        }
        return -1;
    }
    // The first building row from 1 whose HP is exactly 0, or -1: the row of a destroyed
    // building keeps what the blow left in its HP and is not taken again.
    int freeBuildingRow() const
    {
        for (int r = 1; r < BuildingRows; ++r) {
            if (BuildingTable[r].HP == 0) return r;
        }
        return -1;
    }

    // The cell of a world position: each coordinate divided by the cell size and
    // rounded, halves to even.
    static int cellOf(double world) { return static_cast<int>(roundHalfEven(world / CellSize)); }
    static bool onCell(long long x, long long y) { return x % CellSize == 0 && y % CellSize == 0; }
    static bool isPlayerRow(int row) { return row <= LastPlayerRow; }
};

}  // namespace zorgant

/*
 * Builds and edits the battle's tables for a blank world and a stored map: clearing building rows,
 * filling weapons, parking unit rows, closing the border, renumbering and gauging the opponent,
 * and laying terrain, units, buildings and items by editor code. The functions write straight into
 * Battle's rows and grids. layTerrain and placeBuilding go through Rules, so wall joining and the
 * building setup ob_pr_zd run. placeBuilding borrows CurUnit for that setup and then restores it.
 * placeUnit checks the cell and finds a free row before handing over to placeUnitInRow, which does
 * neither.
 */
#include "world.h"

namespace zorgant {

void clearBuildings(Battle& b)
{
    // Rows 0..LastBuildingRow inclusive, but only columns 0..11 of each.
    for (int r = 0; r <= LastBuildingRow; ++r) {
        for (int f = 0; f < 12; ++f) b.BuildingTable[r].column(f) = 0;
    }
}

void fillWeaponTable(Battle& b)
{
    struct WeaponValues {
        int charge, damage, range;
    };
    // Element 0 is never copied because the loop starts at kind 1; kind 6 gets zero charge, damage
    // and range.
    static constexpr WeaponValues weapons[8] = {
        {0, 0, 0}, {100, 30, 10}, {50, 76, 13}, {255, 30, 11}, {125, 50, 11}, {20, 100, 14}, {0, 0, 0}, {255, 30, 16},
    };
    for (int kind = 1; kind <= 7; ++kind) {
        b.WeaponTable[kind].NewCharge = weapons[kind].charge;
        b.WeaponTable[kind].Damage = weapons[kind].damage;
        b.WeaponTable[kind].Range = weapons[kind].range;
    }
}

void parkUnitRows(Battle& b)
{
    // Each row is zeroed first, then HomeBuilding is set to -1, since 0 would name building row 0.
    for (int r = 0; r <= LastUnitRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        for (int c = 0; c < UnitRow::Columns; ++c) u.column(c) = 0;
        u.HomeBuilding = -1;
        if (r <= LastPlayerRow) {
            // Player rows are parked on a diagonal: row 0 stands on cell (20, 10) and row 1 on
            // (21, 11).
            u.X = CellSize * (r + 20);
            u.Y = CellSize * (r + 10);
            u.SelSlot = -1;
            u.DestX = u.X;
            u.DestY = u.Y;
            u.Dir = 2;
            u.WantDir = 2;
            u.Number = r + 1;
            u.Kind = KindTank;
        } else {
            u.Stance = StanceAttack;
            b.UnitGear[r].WeaponCharge = 100;
            b.UnitGear[r].WeaponKind = WeaponCannon;
            // With player rows 0..100, row 101 stands on cell (11, 10) with its destination (20,
            // 11).
            u.X = CellSize * (r - 90);
            u.Y = CellSize * 10;
            u.SelSlot = -1;
            u.DestX = CellSize * 20;
            u.DestY = CellSize * (r - 90);
            u.Dir = 0;
            u.WantDir = 0;
            u.Number = r + 1;
            u.Kind = KindScout;
        }
        b.ReloadTime[r] = 20;
    }
    // Of the counters, only NumTanks is reset here.
    b.counters.NumTanks = 0;
}

void closeBorder(Battle& b)
{
    // The four edges from 0 to LastCell inclusive; the corners are set twice.
    for (int i = 0; i <= LastCell; ++i) {
        b.BlockGrid(i, 0) = 1;
        b.BlockGrid(0, i) = 1;
        b.BlockGrid(LastCell, i) = 1;
        b.BlockGrid(i, LastCell) = 1;
    }
}

void renumberForMap(Battle& b)
{
    // All counters go to zero first. Each living player unit of a counted kind then takes the next
    // count of its kind, so the first tank gets 1 and the second 2. Dead or uncounted rows keep
    // their old Number.
    for (int i = 0; i < Counters::Count; ++i) b.counters.column(i) = 0;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        const int counter = Counters::ofUnitKind(u.Kind);
        if (u.HP <= 0 || counter < 0) continue;
        b.counters.column(counter) += 1;
        u.Number = b.counters.column(counter);
    }
    for (int r = 0; r <= LastBuildingRow; ++r) {
        BuildingRow& building = b.BuildingTable[r];
        // Only living player buildings of kinds 1..4 are numbered; devices and opponent buildings
        // keep their numbers.
        if (building.HP <= 0 || building.Side != SidePlayer || building.Kind < 1 || building.Kind > 4) continue;
        Int16& counter = b.counters.column(Counters::ofBuildingKind(building.Kind));
        counter += 1;
        building.Number = counter;
    }
}

int enemyBuildStage(const Battle& b)
{
    // The flags are indexed by building kind, so only kinds 1..BuildingFirstDevice-1 are recorded;
    // row 0 is not looked at.
    bool has[BuildingFirstDevice] = {};
    for (int r = 1; r <= LastBuildingRow; ++r) {
        const BuildingRow& building = b.BuildingTable[r];
        if (building.Side == SideEnemy && building.HP > 0 && building.Kind > 0 && building.Kind < BuildingFirstDevice) has[building.Kind] = true;
    }
    // The check starts with the machine factory, so one standing gives 4 whatever else stands; a
    // weapons factory with a solar battery gives 2.
    return has[BuildingMachineFactory] ? 4 : has[BuildingWeaponsFactory] ? 2 : has[BuildingSolarBattery] ? 1 : 0;
}

void layTerrain(Rules& rules, int code, int x, int y)
{
    Battle& b = rules.b;
    if (code == 11) {
        b.TerrainGrid(x, y) = TerrainFloor;
        b.BlockGrid(x, y) = 0;
        b.SolidGrid(x, y) = 0;
    }
    if (code == 10) {
        // The grass variant is the random number times 5, rounded.
        b.TerrainGrid(x, y) = roundToInt(rules.random.next() * 5);
        b.BlockGrid(x, y) = 0;
        b.SolidGrid(x, y) = 0;
    }
    // prov_stena runs for every code, once here and again after the deposit and mountain cases.
    rules.prov_stena(code, x, y);
    if (code >= 13 && code <= 15) {
        b.TerrainGrid(x, y) = TerrainAluminium + (code - 13);
        b.BlockGrid(x, y) = 0;
        b.SolidGrid(x, y) = 0;
    }
    if (code >= 16 && code <= 20) {
        b.TerrainGrid(x, y) = TerrainMountainFirst + (code - 16);
        b.BlockGrid(x, y) = 1;
        // All five mountain codes block movement, but only 16 and 18 are solid.
        b.SolidGrid(x, y) = code == 16 || code == 18 ? 1 : 0;
    }
    rules.prov_stena(code, x, y);
    if (code == 12) {
        b.BlockGrid(x, y) = 1;
        b.TerrainGrid(x, y) = TerrainWallLone;
        b.SolidGrid(x, y) = 1;
        // stena_build takes the wall's cell from WallX and WallY, so these must be set before the
        // call.
        b.WallX = x;
        b.WallY = y;
        rules.stena_build();
    }
}

int placeUnit(Battle& b, bool player, int kind, int x, int y)
{
    // A blocked cell is refused before any row is taken.
    if (b.BlockGrid(x, y) != 0) return -1;
    const int row = b.freeUnitRow(player);
    if (row < 0) return -1;
    placeUnitInRow(b, row, kind, x, y);
    return row;
}

void placeUnitInRow(Battle& b, int row, int kind, int x, int y)
{
    const bool player = Battle::isPlayerRow(row);
    UnitRow& u = b.UnitTable[row];
    GearRow& gear = b.UnitGear[row];
    const MachineFacts& facts = machineFacts(kind);
    // The starting HP comes from the kind's facts, player or opponent value by the row's side.
    b.standOnCell(row, kind, player ? facts.placedHP : facts.enemyPlacedHP, x, y);
    if (player) {
        u.Number = row + 1;
        const int counter = Counters::ofUnitKind(kind);
        // Only player rows add to the counters; opponent rows get fresh gear instead.
        if (counter >= 0) b.counters.column(counter) += 1;
    } else {
        gear = GearRow{};
    }
    auto forgetWork = [&u] {
        u.HomeBuilding = -1;
        u.Cargo = 0;
        u.CargoKind = 0;
        u.GatherX = 0;
        u.GatherY = 0;
    };
    // A scout gets its kind's starting weapon and charge. Leaders and workers lose all gear and
    // work. A player tank keeps the gear and work fields the row held.
    switch (kind) {
    case KindScout:
        gear = GearRow{};
        gear.WeaponCharge = facts.startCharge;
        gear.WeaponKind = facts.startWeapon;
        break;
    case KindBlackDeath:
        gear = GearRow{};
        if (!player) forgetWork();
        break;
    case KindLauncher: gear = GearRow{}; break;
    case KindLeader:
    case KindWorker:
        gear = GearRow{};
        forgetWork();
        break;
    case KindTank:
        if (!player) forgetWork();
        break;
    default: break;
    }
}

int placeBuilding(Rules& rules, int kind, int side, int x, int y)
{
    Battle& b = rules.b;
    const int row = b.newBuildingRow(kind, x, y);
    // -1 passes through unchanged when no building row can be had.
    if (row < 0) return -1;
    BuildingRow& building = b.BuildingTable[row];
    building.HP = BuildingStartHP;
    building.SelSlot = -1;
    building.Number = row + 1;
    b.revealFootprint(x, y);
    // Devices are always neutral, whatever side is passed.
    building.Side = kind >= BuildingFirstDevice ? SideNeutral : side;
    // ob_pr_zd works on CurUnit, so the new row is put there for the call and the old value comes
    // back after.
    const Int16 keep = b.CurUnit;
    b.CurUnit = row;
    rules.ob_pr_zd();
    b.CurUnit = keep;
    return row;
}

void placeItem(Battle& b, int code, int x, int y)
{
    b.GroundItemGrid[ItemCode](x, y) = code;
    // A new item's charge is its kind's NewCharge, so fillWeaponTable must have run first; code 0
    // clears both layers.
    b.GroundItemGrid[ItemCharge](x, y) = code == 0 ? 0 : static_cast<int>(b.WeaponTable[code].NewCharge);
}

}  // namespace zorgant

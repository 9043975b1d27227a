// Production: a machine ordered at a machine factory waits on the assembly spot inside it
// and drives out when the factory's countdown ends; a weapons factory lays its item on
// its output cell. The opponent's factories order by themselves.
#include "../state/rules.h"
#include "economy.h"

namespace zorgant {

namespace {

struct Machine {
    int kind, hp, weaponCharge, weaponKind;
};

// The machines a factory builds, with their hit points and the weapon they leave with.
const Machine& machine(int kind)
{
    static constexpr Machine machines[] = {
        {KindTank, 800, 0, WeaponNone},       {KindScout, 250, 100, WeaponCannon}, {KindBlackDeath, 800, 0, WeaponNone},
        {KindLauncher, 401, 0, WeaponNone},   {KindWorker, 800, 0, WeaponNone},
    };
    for (const Machine& m : machines) {
        if (m.kind == kind) return m;
    }
    raiseIndexError("machine kind", kind);
}

constexpr int MachineWork = 1000;
constexpr int ItemWork = 500;

}  // namespace

void Rules::assembleMachine(int row, int kind)
{
    const BuildingRow& factory = b.BuildingTable[b.CurUnit];
    const Machine& m = machine(kind);
    UnitRow& u = b.UnitTable[row];
    GearRow& gear = b.UnitGear[row];
    gear = GearRow{};
    gear.WeaponCharge = m.weaponCharge;
    gear.WeaponKind = m.weaponKind;
    u.HP = m.hp;
    // A machine leaves its factory empty, with no home and no deposit of its own,
    // whatever the row's last machine carried.
    u.Cargo = 0;
    u.CargoKind = 0;
    u.HomeBuilding = -1;
    u.GatherX = 0;
    u.GatherY = 0;
    u.X = (factory.X + 1) * CellSize;
    u.Y = factory.Y * CellSize;
    u.Kind = kind;
    u.DestX = u.X;
    u.DestY = u.Y - CellSize;
    u.Dir = 0;
}

void Rules::startAssembly(int kind)
{
    BuildingRow& factory = b.BuildingTable[b.CurUnit];
    factory.WorkTimer = MachineWork;
    // The exit stays closed until the machine leaves.
    b.setCellClosed(factory.X + 1, factory.Y - 1, true);
    pay(factory, unitPrice(b, kind));
}

void Rules::orderItem(int item)
{
    BuildingRow& factory = b.BuildingTable[b.CurUnit];
    factory.WorkTimer = ItemWork;
    factory.Product = item;
}

void Rules::productionStep()
{
    BuildingRow& building = b.BuildingTable[b.CurUnit];
    // 3
    if (building.WorkTimer > 0) building.WorkTimer -= 2;
    // 4
    if (building.Kind == BuildingMachineFactory && building.HP > 0 && building.WorkTimer == 2) {
        b.setCellClosed(building.X + 1, building.Y - 1, false);
        vivid_unita_iz_zd();
    }
    // 5: an item waits while another lies on the output cell (and is lost when the
    // countdown runs past it). An output cell off the map takes nothing.
    if (building.Kind == BuildingWeaponsFactory && building.HP > 0 && building.WorkTimer == 2 && building.Product > 0) {
        const int x = building.X + 2, y = building.Y - 1;
        if (b.itemCellHolds(x, y)) {
            building.WorkTimer += 1;
        } else if (b.itemCellEmpty(x, y)) {
            b.GroundItemGrid[ItemCode](x, y) = building.Product;
            b.GroundItemGrid[ItemCharge](x, y) = b.WeaponTable[building.Product].NewCharge;
            building.Product = 0;
        }
    }
}

void Rules::enemyProduction()
{
    BuildingRow& building = b.BuildingTable[b.CurUnit];
    // An idle weapons factory orders a "ПР-1" once a cycle, when it can pay for it: a
    // test of less than the price would run its stocks below zero.
    if (building.Kind == BuildingWeaponsFactory && building.WorkTimer == 0 && canPay(building, itemPrice(WeaponPR1)) && b.CycleTick == 36 &&
        b.itemCellEmpty(building.X + 2, building.Y - 1)) {
        pay(building, itemPrice(WeaponPR1));
        orderItem(WeaponPR1);
    }
    if (building.Kind == BuildingMachineFactory && building.HP > 0 && building.WorkTimer == 0) struitun();
    // The construction centres build by the opponent's own plan; at stage 3 nothing.
    if (building.Kind == BuildingConstructionCentre) {
        const int stage = b.EnemyBuildStage;
        if (stage == 0) strsolbat();
        if (stage == 1) stror();
        if (stage == 2) strmash();
        if (stage > 3) strzdan();
    }
}

void Rules::struitun()
{
    const BuildingRow& factory = b.BuildingTable[b.CurUnit];
    Int16& turn = b.EnemyProdTurn;
    const auto order = [&](int kind) {
        if (!b.cellOpen(factory.X + 1, factory.Y - 1) || !canPay(factory, unitPrice(b, kind))) return;
        const int row = b.freeUnitRow(false);
        if (row < 0) return;
        assembleMachine(row, kind);
        UnitRow& u = b.UnitTable[row];
        u.WantDir = 0;
        if (kind == KindWorker) {
            u.HomeBuilding = -1;
            u.CargoKind = 0;
            u.GatherX = u.DestX;
            u.GatherY = u.DestY;
        }
        startAssembly(kind);
    };
    // 1: workers while fewer than a third of the opponent's machines are workers.
    if (turn == 0 && b.EnemyUnitsAlive / 3.0 > b.EnemyWorkersAlive) order(KindWorker);
    // 2, 3: tanks only against a spider player.
    if (b.Faction == 0 && turn == 1) turn = 2;
    if (turn == 1 && b.Faction == 1) order(KindTank);
    // 4, 5: black deaths and scouts only against a tank player.
    if (b.Faction == 1 && turn == 2) turn = 3;
    if (turn == 2 && b.Faction == 0) order(KindBlackDeath);
    if (b.Faction == 1 && turn == 3) turn = 4;
    if (turn == 3 && b.Faction == 0) order(KindScout);
    // 6
    if (turn == 4) order(KindLauncher);
    turn = turn >= 4 ? 0 : turn + 1;
}

}  // namespace zorgant

// Production: a machine ordered at a machine factory waits on the assembly spot inside it
// and drives out when the factory's countdown ends; a weapons factory lays its item on
// its output cell. The opponent's factories order by themselves.
#include "../state/economy.h"
#include "economy_rules.h"

namespace zorgant {

namespace {

// The machines a factory builds; any other kind is the game's run-time error.
const MachineFacts& factoryMachine(int kind)
{
    const MachineFacts& m = machineFacts(kind);
    if (m.factoryHP == 0) raiseIndexError("machine kind", kind);
    return m;
}

}  // namespace

void EconomyRules::assembleMachine(int row, int kind)
{
    const BuildingRow& factory = b.BuildingTable[b.CurUnit];
    const MachineFacts& m = factoryMachine(kind);
    UnitRow& u = b.UnitTable[row];
    GearRow& gear = b.UnitGear[row];
    gear = GearRow{};
    gear.WeaponCharge = m.startCharge;
    gear.WeaponKind = m.startWeapon;
    u.HP = m.factoryHP;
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

void EconomyRules::startAssembly(int kind)
{
    BuildingRow& factory = b.BuildingTable[b.CurUnit];
    factory.WorkTimer = buildingFacts(BuildingMachineFactory).workTime;
    // The exit stays closed until the machine leaves.
    b.setCellClosed(factory.X + 1, factory.Y - 1, true);
    pay(factory, unitPrice(b, kind));
}

void EconomyRules::orderItem(int item)
{
    BuildingRow& factory = b.BuildingTable[b.CurUnit];
    factory.WorkTimer = buildingFacts(BuildingWeaponsFactory).workTime;
    factory.Product = item;
}

void EconomyRules::productionStep()
{
    BuildingRow& building = b.BuildingTable[b.CurUnit];
    // The countdown of the order in work.
    if (building.WorkTimer > 0) building.WorkTimer -= 2;
    // A machine drives out through the opened exit when its countdown ends.
    if (building.Kind == BuildingMachineFactory && building.HP > 0 && building.WorkTimer == 2) {
        b.setCellClosed(building.X + 1, building.Y - 1, false);
        vivid_unita_iz_zd();
    }
    // An item waits while another lies on the output cell (and is lost when the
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

void EconomyRules::enemyProduction()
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

void EconomyRules::struitun()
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
    // Workers while fewer than a third of the opponent's machines are workers.
    if (turn == 0 && b.EnemyUnitsAlive / 3.0 > b.EnemyWorkersAlive) order(KindWorker);
    // Tanks only against a spider player.
    if (b.Faction == 0 && turn == 1) turn = 2;
    if (turn == 1 && b.Faction == 1) order(KindTank);
    // Black deaths and scouts only against a tank player.
    if (b.Faction == 1 && turn == 2) turn = 3;
    if (turn == 2 && b.Faction == 0) order(KindBlackDeath);
    if (b.Faction == 1 && turn == 3) turn = 4;
    if (turn == 3 && b.Faction == 0) order(KindScout);
    // Rocket launchers for either faction; then the rotation starts again.
    if (turn == 4) order(KindLauncher);
    turn = turn >= 4 ? 0 : turn + 1;
}

}  // namespace zorgant

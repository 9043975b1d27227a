// The unit loop's rules of work: worker machines mine, carry their loads home and go back;
// the opponent's machines fetch weapons, fire their rockets at the player's buildings,
// chase the player, guard their construction centre, wander and attack in waves.
#include <cmath>

#include "economy.h"
#include "unit_rules.h"

namespace zorgant {

namespace {

constexpr int MinedPerTick = 20;
constexpr double RocketReach = 14;  // cells from a launcher to a building's corner

bool isEnemyRow(int row) { return row > LastPlayerRow; }

bool armed(const GearRow& gear) { return gear.WeaponCharge != 0 && gear.WeaponKind != 0; }

// The guard posts around the opponent's construction centre, by ordinal 1..16.
constexpr int GuardPosts[16][2] = {
    {-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {0, -10}, {0, 10}, {10, 0}, {-10, 0},
    {-5, -10},  {5, 10},   {-10, -5}, {10, 5},  {5, -10}, {-10, 5}, {10, -5}, {-5, 10},
};

// The windows of TickCount in which the opponent's rows of a parity attack.
bool attackWindow(int row, int tick)
{
    if (row % 2 == 0) return (tick >= 5001 && tick <= 9999) || (tick >= 15001 && tick <= 19999) || (tick >= 25001 && tick <= 29999);
    return tick >= 20001 && tick <= 29999;
}

bool attacksInWaves(const UnitRow& u, const GearRow& gear)
{
    switch (static_cast<int>(u.Kind)) {
    case KindMegatank:
    case KindTank:
    case KindScout:
    case KindBlackDeath: return armed(gear);
    case KindLauncher: return true;
    default: return false;
    }
}

}  // namespace

// The patrol point of the opponent's units beyond the sixteen guard posts: one random
// point for all of them, drawn anew every thousand ticks. A unit that is no worker has no
// use for its cargo columns, so the game keeps its point there: x in world units in
// CargoKind, y in HomeBuilding. Those columns of a non-worker mean nothing else.
void UnitRules::kvadrat()
{
    if (b.PatrolOrdinal <= 16) return;
    if (b.TickCount % 1000 == 0) {
        random.seedFromClock();
        b.PatrolPoint[0] = 10 + roundToInt(random.next() * 80);
        b.PatrolPoint[1] = 10 + roundToInt(random.next() * 80);
    }
    UnitRow& u = b.UnitTable[b.CurUnit];
    u.CargoKind = b.PatrolPoint[0] * CellSize;
    u.HomeBuilding = b.PatrolPoint[1] * CellSize;
}

// The first building of the worker's side that may be a home, then any that holds
// strictly less of the carried resource (a load of no resource keeps the first); the
// worker heads for its delivery cell when that is free.
void UnitRules::findHomeBuilding(HomeKinds kinds)
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    const int side = isEnemyRow(b.CurUnit) ? SideEnemy : SidePlayer;
    const auto mayBeHome = [&](const BuildingRow& k) {
        return k.Side == side && k.HP > 0 && (kinds == HomeKinds::BelowSolar ? k.Kind < BuildingSolarBattery : k.Kind != BuildingSolarBattery);
    };
    int home = -1;
    for (int r = 1; r <= LastBuildingRow && home < 0; ++r) {
        const BuildingRow& k = b.BuildingTable[r];
        if (k.Side == side && k.HP > 0 && k.Kind < BuildingSolarBattery) home = r;
    }
    if (home < 0) return;
    for (int r = 1; r <= LastBuildingRow && isResource(u.CargoKind); ++r) {
        BuildingRow& k = b.BuildingTable[r];
        if (mayBeHome(k) && stockOf(k, u.CargoKind) < stockOf(b.BuildingTable[home], u.CargoKind)) home = r;
    }
    const BuildingRow& chosen = b.BuildingTable[home];
    if (!b.cellOpen(chosen.X, chosen.Y - 1)) return;
    u.DestX = chosen.X * CellSize;
    u.DestY = (chosen.Y - 1) * CellSize;
    u.HomeBuilding = home;
}

void UnitRules::workerRules()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    const bool onCell = b.AtCellCentre == FlagOn;
    // An opponent's loaded worker whose way is closed thinks again where to deliver.
    if (b.TickCount % 100 == 0 && isEnemyRow(row) && onCell && u.DestX != u.X && u.DestY != u.Y &&
        b.BlockGrid(Battle::cellOf(u.DestX), Battle::cellOf(u.DestY)) != 0 && u.Cargo > 0 && u.HomeBuilding > 0) {
        viborzd();
    }
    if (u.Kind != KindWorker) return;
    // Mining, 20 a tick, only the resource it carries unless it carries nothing.
    if (onCell && u.X == u.DestX && u.Y == u.DestY && u.Cargo <= WorkerCapacity) {
        Byte& terrain = b.TerrainGrid(b.CurCellX, b.CurCellY);
        Int16& mined = b.MinedGrid(b.CurCellX, b.CurCellY);
        if (terrain > 18 && mined <= 32000) {
            if (terrain == u.CargoKind && u.Cargo < WorkerCapacity) {
                u.Cargo += MinedPerTick;
                mined += MinedPerTick;
            }
            if (u.Cargo == 0) {
                u.CargoKind = static_cast<int>(terrain);
                u.GatherX = u.X;
                u.GatherY = u.Y;
                u.Cargo += MinedPerTick;
                mined += MinedPerTick;
            }
            if (mined > DepositExhausted) {
                terrain = 0;
                u.GatherX = 0;
                u.GatherY = 0;
                findHomeBuilding(HomeKinds::BelowSolar);
            }
            if (u.Cargo > WorkerCapacity - 1) {
                u.Cargo = WorkerCapacity;
                findHomeBuilding(HomeKinds::BelowSolar);
            }
        }
    }
    // A part load whose deposit is gone is taken home.
    if (b.TickCount % 100 == 0 && onCell && u.Cargo > 0 && u.Cargo < WorkerCapacity &&
        b.TerrainGrid(Battle::cellOf(u.GatherX), Battle::cellOf(u.GatherY)) < TerrainAluminium) {
        findHomeBuilding(HomeKinds::NotSolar);
    }
    // An empty worker on its way forgets a deposit that is closed or gone. One that
    // has reached a gather cell that is no deposit forgets it too: a new opponent worker
    // is given its factory's exit as gather cell, and would otherwise stand there for
    // good, closing the exit to the factory's next machine.
    if (onCell && u.GatherX > 0 && u.GatherY > 0 && u.Cargo < 1) {
        const int gx = Battle::cellOf(u.GatherX), gy = Battle::cellOf(u.GatherY);
        const bool gone = b.TerrainGrid(gx, gy) < TerrainAluminium;
        const bool there = u.X == u.GatherX && u.Y == u.GatherY;
        const bool onTheWay = u.X != u.GatherX && u.Y != u.GatherY;
        if ((onTheWay && (b.BlockGrid(gx, gy) != 0 || gone)) || (there && gone)) {
            u.GatherX = 0;
            u.GatherY = 0;
            u.CargoKind = 0;
            u.Cargo = 0;
        }
    }
    // Delivery on the home building's delivery cell, into the stock that matches the
    // load; the worker is emptied either way.
    const BuildingRow* home = u.Cargo > 0 && onCell ? b.homeOf(u) : nullptr;
    if (home && u.X / CellSize == home->X && u.Y / CellSize == home->Y - 1) {
        deliver(b.BuildingTable[u.HomeBuilding], u.CargoKind, u.Cargo);
        u.Cargo = 0;
    }
    // Unloaded. The player's worker goes back to its deposit; the opponent's chooses
    // anew (R9g).
    if (u.Cargo < 1 && u.CargoKind != 0) {
        if (isEnemyRow(row)) {
            u.GatherX = 0;
            u.GatherY = 0;
        }
        if (u.GatherX != 0 && u.GatherY != 0) {
            u.DestX = u.GatherX;
            u.DestY = u.GatherY;
        }
        u.CargoKind = 0;
        u.Cargo = 0;
        u.HomeBuilding = -1;
        if (b.MinedGrid(Battle::cellOf(u.DestX), Battle::cellOf(u.DestY)) > DepositExhausted) {
            u.GatherX = 0;
            u.GatherY = 0;
            u.DestX = u.X;
            u.DestY = u.Y;
        }
    }
}

void UnitRules::opponentRules()
{
    const int row = b.CurUnit;
    if (!isEnemyRow(row)) return;
    UnitRow& u = b.UnitTable[row];
    GearRow& gear = b.UnitGear[row];
    const bool onCell = b.AtCellCentre == FlagOn;
    // Unarmed tanks and black deaths fetch the item of a weapons factory.
    if ((u.Kind == KindTank || u.Kind == KindBlackDeath) && u.HP >= 1 && gear.WeaponCharge == 0) {
        for (int r = 1; r <= LastBuildingRow; ++r) {
            const BuildingRow& k = b.BuildingTable[r];
            if (k.Side != SideEnemy || k.Kind != BuildingWeaponsFactory || k.HP <= 0 || k.X <= 0 || k.Y <= 0) continue;
            if (!b.itemCellHolds(k.X + 2, k.Y - 1)) continue;
            u.DestX = (k.X + 2) * CellSize;
            u.DestY = (k.Y - 1) * CellSize;
            u.Stance = StanceAttack;
        }
    }
    // A loaded launcher fires at the last of the player's buildings within reach.
    if (u.Kind == KindLauncher && u.HP >= 1 && b.CycleTick % 41 == 0) {
        const double x = u.X, y = u.Y;
        for (int r = 1; r <= LastBuildingRow; ++r) {
            const BuildingRow& k = b.BuildingTable[r];
            if (k.Side != SidePlayer || k.HP <= 0) continue;
            const double cornerX = double(CellSize) * k.X, cornerY = double(CellSize) * k.Y;
            if (std::hypot(x - cornerX, y - cornerY) / CellSize <= RocketReach) startMissile(row, x, y, cornerX, cornerY);
        }
    }
    // The opponent's machines on the map.
    if (b.EditorMode != 0 || u.X < CellSize || u.X > 99 * CellSize || u.Y < CellSize || u.Y > 99 * CellSize || u.HP < 1 || u.HP >= WreckHPLimit) return;
    const bool worker = u.Kind == KindWorker;
    // a
    if ((u.Kind == KindScout && gear.WeaponCharge == 0) || u.Kind == KindLauncher || u.Kind == KindLauncherEmpty || u.Kind == KindUfo) Ufoataka();
    // b
    if (worker && onCell && u.Cargo > 0 && u.CargoKind > 0 && b.TerrainGrid(b.CurCellX, b.CurCellY) < TerrainAluminium) viborzd();
    // c, d: on the way home, or anywhere while the delivery cell is closed. A home that
    // has fallen is none: the worker chooses again, as one without a home does (b).
    if (worker && u.HomeBuilding >= 0 && !b.homeOf(u)) u.HomeBuilding = -1;
    if (worker && u.HomeBuilding >= 0) {
        const BuildingRow& home = *b.homeOf(u);
        if (b.cellOpen(home.X, home.Y - 1)) {
            u.DestX = home.X * CellSize;
            u.DestY = (home.Y - 1) * CellSize;
        } else {
            u.DestX = (9 + roundToInt(random.next() * 90)) * CellSize;
            u.DestY = (5 + roundToInt(random.next() * 90)) * CellSize;
        }
    }
    // e: another deposit when the one it heads for is taken.
    if (worker && onCell && u.DestX == u.GatherX && u.GatherX > 0 && u.DestY == u.GatherY && u.GatherY > 0 && u.X != u.GatherX &&
        u.Y != u.GatherY && b.BlockGrid(Battle::cellOf(u.GatherX), Battle::cellOf(u.GatherY)) != 0) {
        vibor_sobir_resurs();
    }
    // f: a weapon lying on its cell.
    const int kind = u.Kind;
    const bool picksUp = kind != KindScout && kind != KindLeader && kind != KindLauncher && kind != KindWorker && kind != KindLauncherEmpty;
    if (onCell && picksUp && gear.WeaponCharge == 0 && b.itemCellHolds(b.CurCellX, b.CurCellY)) {
        gear.WeaponKind = b.GroundItemGrid[ItemCode](b.CurCellX, b.CurCellY);
        gear.WeaponCharge = b.GroundItemGrid[ItemCharge](b.CurCellX, b.CurCellY);
        b.GroundItemGrid[ItemCode](b.CurCellX, b.CurCellY) = 0;
        b.GroundItemGrid[ItemCharge](b.CurCellX, b.CurCellY) = 0;
    }
    // g
    if (worker && u.Cargo < 1 && u.GatherX < 1 && u.GatherY < 1) vibor_sobir_resurs();
    // h: wandering.
    const bool idleArmed = armed(gear) && u.Stance != StanceEngaged && b.CycleTick == 37;
    if (idleArmed && kind != KindLeader && kind != KindLauncher && kind != KindWorker && kind != KindLauncherEmpty && u.X == u.DestX &&
        u.Y == u.DestY) {
        b.AimCellX = 5 + roundToInt(random.next() * 85);
        b.AimCellY = 5 + roundToInt(random.next() * 85);
        if (b.BlockGrid(b.AimCellX, b.AimCellY) == 0) {
            u.DestX = b.AimCellX * CellSize;
            u.DestY = b.AimCellY * CellSize;
        }
    }
    // i
    if (idleArmed && kind != KindUfo) guardPostOrAttack();
}

void UnitRules::guardPostOrAttack()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    int centre = -1;
    for (int r = 1; r <= LastBuildingRow && centre < 0; ++r) {
        const BuildingRow& k = b.BuildingTable[r];
        if (k.Kind == BuildingConstructionCentre && k.HP > 0 && k.Side == SideEnemy) centre = r;
    }
    if (centre >= 0) {
        // The first sixteen take the posts; the rest go where the aim was left.
        const BuildingRow& c = b.BuildingTable[centre];
        if (b.PatrolOrdinal <= 16) {
            b.AimCellX = c.X + GuardPosts[b.PatrolOrdinal - 1][0];
            b.AimCellY = c.Y + GuardPosts[b.PatrolOrdinal - 1][1];
        } else {
            kvadrat();
        }
        if (b.AimCellX > 3 && b.AimCellX < 97 && b.AimCellY > 3 && b.AimCellY < 97 && b.BlockGrid(b.AimCellX, b.AimCellY) == 0) {
            u.DestX = b.AimCellX * CellSize;
            u.DestY = b.AimCellY * CellSize;
        }
        // The attack waves march on the player's leader machine.
        if (b.PatrolOrdinal > 16 && u.HP > 0 && attackWindow(row, b.TickCount) && attacksInWaves(u, b.UnitGear[row])) {
            for (int r = 0; r <= LastPlayerRow; ++r) {
                const UnitRow& leader = b.UnitTable[r];
                if (leader.HP <= 0 || leader.Kind != KindLeader) continue;
                u.DestX = leader.X;
                u.DestY = leader.Y;
                screen.message("Противник приближается.");
                break;
            }
        }
    }
    // The next unit of the opponent takes the next post.
    b.PatrolOrdinal += 1;
}

}  // namespace zorgant

// The per-row sequence of the unit loop, the search for enemies in range, wrecks, and a
// finished machine leaving its factory.
#include "unit_rules.h"

namespace zorgant {

namespace {

// The step vector of a facing, 0 up and clockwise, y growing downward.
constexpr int StepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int StepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

}  // namespace

int UnitRules::facing(long long dir)
{
    if (dir < 0 || dir > 7) raiseIndexError("facing", dir);
    return static_cast<int>(dir);
}

int UnitRules::stepX(int dir) { return StepX[facing(dir)]; }

int UnitRules::stepY(int dir) { return StepY[facing(dir)]; }

// The player's rows look around in four groups: three once per cycle, the last every tick.
bool UnitRules::sightTurn(int row) const
{
    if (row <= 25) return b.CycleTick == 0;
    if (row <= 50) return b.CycleTick == 10;
    if (row <= 75) return b.CycleTick == 20;
    return true;
}

void UnitRules::unitStep()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    pererabotka_iskr();                                    // the row's hit spark
    if (b.CycleTick == 0) b.DirHold[row] = 0;              // facings free again each cycle
    if (b.Mission < 10) SMLEVEL();                         // the campaign's goal test
    if (u.HP > 0 && row > LastPlayerRow) {                 // the opponent's machines counted
        b.EnemyUnitsAlive += 1;
        if (u.Kind == KindWorker) b.EnemyWorkersAlive += 1;
    }
    b.AtCellCentre = 0;                                    // scratch fields of this row
    if (row == 0 && b.DrawEnabled == 1) startPendingSounds();  // the last tick's sounds
    b.CurCellX = Battle::cellOf(u.X);                      // the row's cell and step vector
    b.CurCellY = Battle::cellOf(u.Y);
    // A facing that does not exist gives no step (free rows keep such leftovers).
    const bool knownFacing = u.Dir >= 0 && u.Dir <= 7;
    b.DirDX = knownFacing ? stepX(u.Dir) : 0;
    b.DirDY = knownFacing ? stepY(u.Dir) : 0;
    if (Battle::onCell(u.X, u.Y)) b.AtCellCentre = FlagOn;
    if (u.HP < 1) {                                        // a free row ends here
        b.UnitPicture[row] = forms::NoPicture;             // the next machine of the row starts afresh
        return;
    }
    if (u.Kind == KindLeader) {                            // each side's leader seen alive
        if (row <= LastPlayerRow) {
            b.PlayerZOAlive = 1;
        } else {
            b.EnemyZOAlive = 2;
        }
    }
    searchEnemies();                                       // engaged by an enemy in range
    workerRules();                                         // workers mine and deliver
    opponentRules();                                       // the opponent fetches, fires, guards
    if (row <= LastPlayerRow && sightTurn(row)) vidimost();  // the player's sight
    holdCellAtRest();                                      // movement
    if (u.SelSlot >= 0) selectedUnitBars();                // the selection panel's bars
    chooseDirection();                                     // facing, step and turn
    takeStep();
    turn();
    wreck();                                               // a wreck burns
    drawUnit();                                            // the unit's sprite
    targetBookkeeping();                                   // a fallen target forgotten, reload counted
    if (row <= LastPlayerRow) {
        playerFireCheck();                                 // fire
    } else {
        enemyFireCheck();                                  // fire
    }
}

void UnitRules::searchEnemies()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    if (row > LastPlayerRow || u.Stance != StanceAttack || b.AtCellCentre != FlagOn || b.SolidGrid(b.CurCellX, b.CurCellY) != 0) return;
    const int range = b.WeaponTable[b.UnitGear[row].WeaponKind].Range;
    for (int t = FirstEnemyRow; t <= LastUnitRow; ++t) {
        if (b.UnitTable[t].HP <= 0) continue;
        if (walkStaysInside(t)) {
            // Once engaged, no further candidate changes the outcome.
            if (u.Stance != StanceEngaged && withinRange(t, range) && lineOfFire(t).open) u.Stance = StanceEngaged;
            continue;
        }
        const FireLine line = lineOfFire(t);
        if (line.open && line.distance <= range * double(CellSize)) u.Stance = StanceEngaged;
    }
}

void UnitRules::wreck()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    if (Battle::onCell(u.X, u.Y) && u.X / CellSize == b.CurCellX && u.Y / CellSize == b.CurCellY && u.HP > WreckHPLimit) {
        u.DestX = u.X;
        u.DestY = u.Y;
        u.HP += WreckBurnPerTick;
        flagExplosion(u.X, u.Y);
        Byte& ground = b.TerrainGrid(b.CurCellX, b.CurCellY);
        if (ground < TerrainFloor) ground = TerrainScorchedFirst + random.below(5);
        b.GroundItemGrid[ItemCode](b.CurCellX, b.CurCellY) = 0;
        b.GroundItemGrid[ItemCharge](b.CurCellX, b.CurCellY) = 0;
    }
    if (u.HP > LastWreckHP) {
        u.HP = ClearedHP;
        b.BlockGrid(b.CurCellX, b.CurCellY) = 0;
        u.X = 0;
        u.Y = 0;
        u.DestX = 0;
        u.DestY = 0;
        u.WantDir = 0;
        u.Dir = 0;
        smert_unita();
    }
}

void UnitRules::vivid_unita_iz_zd()
{
    const BuildingRow& factory = b.BuildingTable[b.CurUnit];
    const long long spotX = (factory.X + 1LL) * CellSize, spotY = static_cast<long long>(factory.Y) * CellSize;
    for (int r = 0; r <= LastUnitRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        if (u.HP <= 0 || u.X != spotX || u.Y != spotY) continue;
        u.DestX = u.X;
        u.DestY = u.Y - CellSize;
        u.WantDir = 0;
        u.Dir = 0;
        return;
    }
}

}  // namespace zorgant

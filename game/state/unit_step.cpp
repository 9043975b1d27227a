// The per-row sequence of the unit loop, the search for enemies in range, wrecks, and a
// finished machine leaving its factory.
#include "rules.h"

namespace zorgant {

namespace {

// The step vector of a facing, 0 up and clockwise, y growing downward.
constexpr int StepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int StepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

}  // namespace

int Rules::facing(long long dir)
{
    if (dir < 0 || dir > 7) raiseIndexError("facing", dir);
    return static_cast<int>(dir);
}

int Rules::stepX(int dir) { return StepX[facing(dir)]; }

int Rules::stepY(int dir) { return StepY[facing(dir)]; }

// The player's rows look around in four groups: three once per cycle, the last every tick.
bool Rules::sightTurn(int row) const
{
    if (row <= 25) return b.CycleTick == 0;
    if (row <= 50) return b.CycleTick == 10;
    if (row <= 75) return b.CycleTick == 20;
    return true;
}

void Rules::unitStep()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    pererabotka_iskr();                                    // U1
    if (b.CycleTick == 0) b.DirHold[row] = 0;              // U2
    if (b.Mission < 10) SMLEVEL();                         // U3
    if (u.HP > 0 && row > LastPlayerRow) {                 // U4
        b.EnemyUnitsAlive += 1;
        if (u.Kind == KindWorker) b.EnemyWorkersAlive += 1;
    }
    b.AtCellCentre = 0;                                    // U5
    if (row == 0 && b.DrawEnabled == 1) startPendingSounds();  // U6
    b.CurCellX = Battle::cellOf(u.X);                      // U7
    b.CurCellY = Battle::cellOf(u.Y);
    // A facing that does not exist gives no step (free rows keep such leftovers).
    const bool knownFacing = u.Dir >= 0 && u.Dir <= 7;
    b.DirDX = knownFacing ? stepX(u.Dir) : 0;
    b.DirDY = knownFacing ? stepY(u.Dir) : 0;
    if (Battle::onCell(u.X, u.Y)) b.AtCellCentre = -1;
    if (u.HP < 1) {                                        // U8
        b.UnitPicture[row] = forms::NoPicture;             // the next machine of the row starts afresh
        return;
    }
    if (u.Kind == KindLeader) {                            // U9
        if (row <= LastPlayerRow) {
            b.PlayerZOAlive = 1;
        } else {
            b.EnemyZOAlive = 2;
        }
    }
    searchEnemies();                                       // U10
    workerRules();                                         // U11: R1..R6
    opponentRules();                                       //      R7..R9
    if (row <= LastPlayerRow && sightTurn(row)) vidimost();  // U12
    holdCellAtRest();                                      // U13
    if (u.SelSlot >= 0) selectedUnitBars();                // U14
    chooseDirection();                                     // U15: M2..M6
    takeStep();
    turn();
    wreck();                                               // U16
    drawUnit();                                            // U17
    targetBookkeeping();                                   // U18
    if (row <= LastPlayerRow) {
        playerFireCheck();                                 // U19
    } else {
        enemyFireCheck();                                  // U20
    }
}

void Rules::searchEnemies()
{
    const int row = b.CurUnit;
    UnitRow& u = b.UnitTable[row];
    if (row > LastPlayerRow || u.Stance != StanceAttack || b.AtCellCentre != -1 || b.SolidGrid(b.CurCellX, b.CurCellY) != 0) return;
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

void Rules::wreck()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    if (Battle::onCell(u.X, u.Y) && u.X / CellSize == b.CurCellX && u.Y / CellSize == b.CurCellY && u.HP > 2000) {
        u.DestX = u.X;
        u.DestY = u.Y;
        u.HP += 2000;
        flagExplosion(u.X, u.Y);
        Byte& ground = b.TerrainGrid(b.CurCellX, b.CurCellY);
        if (ground < TerrainFloor) ground = TerrainScorchedFirst + random.below(5);
        b.GroundItemGrid[ItemCode](b.CurCellX, b.CurCellY) = 0;
        b.GroundItemGrid[ItemCharge](b.CurCellX, b.CurCellY) = 0;
    }
    if (u.HP > 149999) {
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

void Rules::vivid_unita_iz_zd()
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

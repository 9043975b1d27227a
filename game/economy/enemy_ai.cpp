// The opponent's own decisions: what its construction centres raise and where, the
// building a worker delivers to, and the deposit an opponent worker mines.
#include "../state/economy.h"
#include "economy_rules.h"

namespace zorgant {

namespace {

// A site of the ring around a construction centre: the building's top-left corner and
// the 3 x 3 area that must be open, both relative to the centre's cell, and the test of
// the centre's own cell that keeps the site on the map.
struct Site {
    int kind;
    int dx, dy;          // the new building's top-left
    int areaX, areaY;    // the open area's top-left
    bool (*fits)(int x, int y);
};

constexpr int Solar = BuildingSolarBattery, Machines = BuildingMachineFactory, Weapons = BuildingWeaponsFactory;

constexpr Site Above{Solar, 0, -4, 0, -5, [](int, int y) { return y >= 7; }};
constexpr Site Below{Solar, 0, 4, 0, 3, [](int, int y) { return y <= 93; }};
constexpr Site Left{Weapons, -5, 0, -5, -1, [](int x, int) { return x >= 7; }};
constexpr Site Right{Weapons, 5, 0, 5, -1, [](int x, int) { return x <= 91; }};
constexpr Site UpRight{Machines, 5, -4, 5, -5, [](int x, int y) { return x <= 91 && y >= 6; }};
constexpr Site DownLeft{Machines, -5, 4, -5, 3, [](int x, int y) { return y <= 92 && x >= 7; }};
constexpr Site DownRight{Machines, 5, 4, 5, 3, [](int x, int y) { return y <= 92 && x <= 91; }};
constexpr Site UpLeft{Machines, -5, -4, -5, -5, [](int x, int y) { return y >= 6 && x >= 7; }};

constexpr Site Batteries[] = {Above, Below};
constexpr Site WeaponsFactories[] = {Left, Right};
constexpr Site MachineFactories[] = {UpRight, DownLeft, DownRight, UpLeft};
constexpr Site Anything[] = {Above, Below, UpLeft, Left, DownRight, Right, UpRight, DownLeft};

bool areaOpen(const Battle& b, int x, int y)
{
    for (int cx = x; cx <= x + 2; ++cx) {
        for (int cy = y; cy <= y + 2; ++cy) {
            if (!b.cellOpen(cx, cy)) return false;
        }
    }
    return true;
}

// Every site is tried on its own: one call may raise several buildings. Returns whether
// any was raised.
template <std::size_t N>
bool raiseAt(EconomyRules& rules, const Site (&sites)[N])
{
    Battle& b = rules.b;
    bool raised = false;
    for (const Site& site : sites) {
        const BuildingRow& centre = b.BuildingTable[b.CurUnit];
        const int x = centre.X, y = centre.Y;
        if (!site.fits(x, y) || !canPay(centre, buildingPrice(site.kind)) || !areaOpen(b, x + site.areaX, y + site.areaY)) continue;
        if (rules.newEnemyBuilding(site.kind, x + site.dx, y + site.dy)) raised = true;
    }
    return raised;
}

}  // namespace

bool EconomyRules::newEnemyBuilding(int kind, int x, int y)
{
    // The first row whose HP is not above 0, and only if it is exactly 0.
    int row = -1;
    for (int r = 1; r <= LastBuildingRow && row < 0; ++r) {
        if (b.BuildingTable[r].HP <= 0) row = r;
    }
    if (row < 0 || b.BuildingTable[row].HP != 0) return false;
    // The centre that orders pays.
    pay(b.BuildingTable[b.CurUnit], buildingPrice(kind));
    // Finished 1000 ticks later. Its footprint is closed at once: left to the cycle's
    // stamping, the same open site would take a second building the next tick.
    b.startBuilding(row, kind, x, y);
    BuildingRow& building = b.BuildingTable[row];
    building.HP = BuildingStartHP;
    building.SelSlot = -1;
    building.Number = 0;
    building.Aluminium = 0;
    building.Energy = 0;
    building.X11 = 0;
    building.Side = SideEnemy;
    building.BuildTimer = buildingFacts(building.Kind).buildTime;
    b.stampFootprint(building);
    return true;
}

void EconomyRules::strsolbat()
{
    if (raiseAt(*this, Batteries)) b.EnemyBuildStage = 1;
}

void EconomyRules::stror()
{
    if (raiseAt(*this, WeaponsFactories)) b.EnemyBuildStage = 2;
}

void EconomyRules::strmash()
{
    if (raiseAt(*this, MachineFactories)) b.EnemyBuildStage = 4;
}

void EconomyRules::strzdan() { raiseAt(*this, Anything); }

void EconomyRules::viborzd()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    const int side = b.CurUnit > LastPlayerRow ? SideEnemy : SidePlayer;
    // A first standing building of the worker's side, or no home at all.
    int home = -1;
    for (int r = 1; r <= LastBuildingRow && home < 0; ++r) {
        if (b.BuildingTable[r].Side == side && b.BuildingTable[r].HP > 0) home = r;
    }
    if (home < 0) return;
    // The building of the side that holds least of what the worker carries.
    const int resource = u.CargoKind;
    if (isResource(resource)) {
        for (int r = 1; r <= LastBuildingRow; ++r) {
            BuildingRow& k = b.BuildingTable[r];
            if (k.Side == side && k.Kind != BuildingSolarBattery && k.HP > 0 && stockOf(k, resource) < stockOf(b.BuildingTable[home], resource)) {
                home = r;
            }
        }
    }
    // The worker drives to the chosen building's unloading cell while it is open.
    const BuildingRow& chosen = b.BuildingTable[home];
    if (!chosen.standing() || !b.cellOpen(chosen.X, chosen.Y - 1)) return;
    u.DestX = chosen.X * CellSize;
    u.DestY = (chosen.Y - 1) * CellSize;
    u.HomeBuilding = home;
}

NearestDeposit EconomyRules::nearestDeposit(DepositSort sort, int fromX, int fromY)
{
    if (depositsTick_ != tickSerial_) {
        deposits_.rebuild(b);
        depositsTick_ = tickSerial_;
    }
    return deposits_.nearest(b, sort, fromX, fromY);
}

void EconomyRules::vibor_sobir_resurs()
{
    UnitRow& u = b.UnitTable[b.CurUnit];
    const int fromX = b.CurCellX, fromY = b.CurCellY;
    // The nearest energy cell is the gather cell to begin with.
    u.GatherX = 0;
    u.GatherY = 0;
    const NearestDeposit energy = nearestDeposit(DepositSort::Energy, fromX, fromY);
    if (energy.found()) {
        u.GatherX = energy.x * CellSize;
        u.GatherY = energy.y * CellSize;
    }
    // What the opponent's standing buildings hold.
    long long aluminium = 0, x11 = 0, energyStock = 0, n = 0;
    for (int r = 1; r <= LastBuildingRow; ++r) {
        const BuildingRow& k = b.BuildingTable[r];
        if (k.Side != SideEnemy || k.HP <= 0 || k.Kind >= BuildingSolarBattery) continue;
        aluminium += k.Aluminium;
        x11 += k.X11;
        energyStock += k.Energy;
        n += 1;
    }
    // The metal it holds less of, or the other when there is none of that.
    const DepositSort first = aluminium >= x11 ? DepositSort::X11 : DepositSort::Aluminium;
    const DepositSort second = first == DepositSort::X11 ? DepositSort::Aluminium : DepositSort::X11;
    NearestDeposit metal = nearestDeposit(first, fromX, fromY);
    if (!metal.found()) metal = nearestDeposit(second, fromX, fromY);
    // A deposit counts as found within 100 cells.
    const auto near = [](const NearestDeposit& d) { return d.found() && d.distance2 < 100 * 100; };
    const auto takeMetal = [&] {
        u.GatherX = metal.x * CellSize;
        u.GatherY = metal.y * CellSize;
    };
    bool go = false;
    if (static_cast<double>(n) != energyStock / double(StockLimit)) {
        if (near(energy) && near(metal)) {
            if (energy.distance2 > metal.distance2) takeMetal();
            go = true;
        } else if (near(energy)) {
            go = true;
        } else if (near(metal)) {
            takeMetal();
            go = true;
        }
    } else if (near(metal)) {
        takeMetal();
        go = true;
    }
    if (go) {
        u.DestX = u.GatherX;
        u.DestY = u.GatherY;
    } else {
        // A cell it does not go to is no gather cell: kept, it would stop the worker from
        // ever choosing again (it chooses only without one), and a new worker would stand
        // for good in its factory's exit.
        u.GatherX = 0;
        u.GatherY = 0;
    }
    // A worker with no deposit to go to stays where it is.
    if (u.GatherX == 0 && u.GatherY == 0) {
        u.DestX = u.X;
        u.DestY = u.Y;
    }
}

}  // namespace zorgant

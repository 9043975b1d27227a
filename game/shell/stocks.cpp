/*
 * Builds text reports of buildings' stocks. For one building it gives its aluminium, energy and
 * X11, with any construction or production shown as a percentage done. For the player it totals
 * the stocks of standing buildings that are not devices.
 */
#include "stocks.h"

#include <algorithm>

#include "alerts.h"

namespace zorgant {

namespace {

// The full work that each timer counts down from; percentDone measures progress against these.
constexpr int MachineWork = 1000, ItemWork = 500, ConstructionWork = 1000;

std::string stocks(long aluminium, long energy, long x11)
{
    return "алюминий " + std::to_string(aluminium) + ", энергия " + std::to_string(energy) + ", Х11 " + std::to_string(x11);
}

// The time left is clamped into 0..whole first, so a timer above the full work shows 0% instead of
// a negative value; 250 left of 1000 gives 75%.
std::string percentDone(int left, int whole) { return std::to_string(100 * (whole - std::clamp(left, 0, whole)) / whole) + "%"; }

std::string itemName(int item)
{
    static const char* const names[] = {"", "Пушка", "ПР-1", "СРП", "Смерть", "Маленькая ракетница", "Ремонтный ящик"};
    // Product codes outside 1..6 fall back to the generic word.
    return item >= 1 && item <= 6 ? names[item] : "оружие";
}

// The machine waiting on a factory's assembly spot, if one does.
std::string machineInside(const Battle& b, const BuildingRow& factory)
{
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        // A living machine of the player counts as inside when it stands exactly on the cell right
        // of the factory's, on the same row, in map units.
        if (u.HP > 0 && u.X == (factory.X + 1) * CellSize && u.Y == factory.Y * CellSize) return machineName(u.Kind);
    }
    return "машина";
}

std::string work(const Battle& b, const BuildingRow& building)
{
    // Construction is checked first: a building still going up reports only that, whatever its
    // work timer holds.
    if (building.BuildTimer > 0) return "строится, " + percentDone(building.BuildTimer, ConstructionWork);
    if (building.WorkTimer <= 0) return "";
    if (building.Kind == BuildingMachineFactory) return machineInside(b, building) + ", " + percentDone(building.WorkTimer, MachineWork);
    if (building.Kind == BuildingWeaponsFactory) return itemName(building.Product) + ", " + percentDone(building.WorkTimer, ItemWork);
    return "";
}

}  // namespace

std::string buildingReport(const Battle& b, int row)
{
    const BuildingRow& building = b.BuildingTable[row];
    std::string report = buildingName(building.Kind) + ": " + stocks(building.Aluminium, building.Energy, building.X11);
    const std::string doing = work(b, building);
    if (!doing.empty()) report += " — " + doing;
    return report;
}

std::string stockTotals(const Battle& b)
{
    long aluminium = 0, energy = 0, x11 = 0;
    // Only building rows 1..100 are summed.
    for (int r = 1; r <= 100; ++r) {
        const BuildingRow& building = b.BuildingTable[r];
        if (building.Side != SidePlayer || !building.standing() || building.Kind >= BuildingFirstDevice) continue;
        aluminium += building.Aluminium;
        energy += building.Energy;
        x11 += building.X11;
    }
    return "Запасы: " + stocks(aluminium, energy, x11);
}

}  // namespace zorgant

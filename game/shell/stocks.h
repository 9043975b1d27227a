#pragma once
// The stocks and the work of the player's buildings in words, for the status panel: the
// game shows a building's stocks only inside its order panel, and its work as a bare bar.
#include <string>

#include "../state/battle.h"

namespace zorgant {

// "Завод Машин: алюминий 1200, энергия 3000, Х11 500 — Танк, 45%" for building row `row`.
std::string buildingReport(const Battle& b, int row);
// "Запасы: алюминий 1200, энергия 3000, Х11 500", summed over the player's standing buildings.
std::string stockTotals(const Battle& b);

}  // namespace zorgant

#pragma once
// The deposits an opponent worker may choose: the nearest usable cell of a sort, found
// either by looking at every cell of the map in the game's order or through an index of
// the deposit cells kept per tick, which gives the same cell at a fraction of the cost.
#include <array>
#include <cstdint>
#include <vector>

#include "grids.h"

namespace zorgant {

// What the choice looks for: energy is any terrain above 20 (in practice the energy
// deposits, since the higher codes are closed cells), the two metals their own codes.
enum class DepositSort { Energy, X11, Aluminium };

// The nearest usable cell of a sort: `distance2` is the squared distance in cells, -1
// when the map holds none.
struct NearestDeposit {
    int x = 0, y = 0;
    long long distance2 = -1;
    bool found() const { return distance2 >= 0; }
};

// Usable: nothing mined out of it yet beyond 29999, and open.
bool depositOfSort(const MapLayers& map, DepositSort sort, int x, int y);

// The scan as the game describes it: x from 0 to 100 outside, y from 0 to 100 inside;
// the nearest wins and on equal distance the later cell of the scan.
NearestDeposit scanNearestDeposit(const MapLayers& map, DepositSort sort, int fromX, int fromY);

// The cells that hold deposit terrain (19 and above), in the scan's order. The terrain of
// a cell becomes a deposit only between ticks or in the building loop (a solar battery's
// front cell), so an index made once per tick holds every cell that can be chosen in it;
// what it holds is tested again at every choice, as the scan tests it.
class DepositIndex {
public:
    void rebuild(const MapLayers& map);
    NearestDeposit nearest(const MapLayers& map, DepositSort sort, int fromX, int fromY) const;

private:
    // Cell numbers x * 101 + y (the scan's order), by sort.
    std::array<std::vector<std::uint16_t>, 3> cells_;
};

}  // namespace zorgant

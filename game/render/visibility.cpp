// Sight: a player's unit lights the fog around it along 64 rays to each side, 16 cells
// far; a wall, a tall rock or a building stops a ray after itself.
#include <cmath>

#include "../state/rules.h"

namespace zorgant {

void Rules::vidimost()
{
    for (int k = 0; k <= 63; ++k) {
        const double angle = b.PiInt * 3.0 * k / 180.0;
        const double cosine = std::cos(angle);
        bool rightOpen = true, leftOpen = true;
        for (int r = 0; r <= 16; ++r) {
            double cy = r * cosine;
            const int dx = roundToInt(std::sqrt(std::max(0.0, double(r * r) - cy * cy)));
            const int up = roundToInt(cy);
            const int band = r / 4;
            auto look = [&](int x, bool& open) {
                const int y = b.CurCellY - up;
                if (!open || !Grid<Byte>::inside(x, y)) return;
                if (band < b.FogGrid(x, y)) b.FogGrid(x, y) = band;
                if (b.SolidGrid(x, y) == 1) open = false;
            };
            look(b.CurCellX + dx, rightOpen);
            look(b.CurCellX - dx, leftOpen);
        }
    }
}

}  // namespace zorgant

// The map layers' own procedure: stamping buildings.
#include "rules.h"

namespace zorgant {

void Rules::ob_pr_zd()
{
    for (b.CurUnit = 0; b.CurUnit <= 100; b.CurUnit += 1) {
        const BuildingRow& building = b.BuildingTable[b.CurUnit];
        if (!(building.Kind > 0 && building.HP > 0)) continue;
        for (int dx = 0; dx <= 2; ++dx) {
            for (int dy = 0; dy <= 1; ++dy) {
                b.BlockGrid(building.X + dx, building.Y + dy) = 1;
                b.SolidGrid(building.X + dx, building.Y + dy) = 1;
                if (building.Side == SidePlayer) b.FogGrid(building.X + dx, building.Y + dy) = 0;
            }
        }
    }
}

}  // namespace zorgant

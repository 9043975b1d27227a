// The map layers' own procedure: stamping buildings.
#include "unit_rules.h"

namespace zorgant {

void UnitRules::ob_pr_zd()
{
    for (b.CurUnit = 0; b.CurUnit <= LastBuildingRow; b.CurUnit += 1) {
        const BuildingRow& building = b.BuildingTable[b.CurUnit];
        if (building.Kind > 0 && building.HP > 0) b.stampFootprint(building);
    }
}

}  // namespace zorgant

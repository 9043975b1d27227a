// The bonuses of the code console's phrases.
#include "console_phrases.h"

#include "../state/battle.h"

namespace zorgant {

void grantArmour(Battle& b)
{
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        // Only units with HP from 1 to LivingHPLimit are raised; a dead row (HP below 1) stays
        // dead, and a unit already above the limit keeps its higher HP.
        if (u.HP >= 1 && u.HP <= LivingHPLimit) u.HP = LivingHPLimit;
    }
}

void grantAmmunition(Battle& b)
{
    for (int r = 0; r <= LastPlayerRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        // Any weapon these kinds carried before is replaced, whatever its charge was.
        if (u.HP > 0 && (u.Kind == KindTank || u.Kind == KindBlackDeath || u.Kind == KindMegatank)) {
            b.UnitGear[r].WeaponCharge = 50;
            b.UnitGear[r].WeaponKind = WeaponPR1;
        }
    }
}

void grantWholeMap(Battle& b) { b.SeeAll = FlagOn; }

void grantResources(Battle& b)
{
    for (int r = 0; r <= LastBuildingRow; ++r) {
        BuildingRow& building = b.BuildingTable[r];
        // Kind below BuildingSolarBattery leaves out the battery and every kind numbered above it;
        // only living player buildings are filled.
        if (building.Side == SidePlayer && building.Kind < BuildingSolarBattery && building.HP > 0) {
            building.Aluminium = StockLimit;
            building.Energy = StockLimit;
            building.X11 = StockLimit;
        }
    }
}

}  // namespace zorgant

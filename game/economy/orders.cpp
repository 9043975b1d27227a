// The console's "Построить", which opens the order panel of the selected building, and
// "Ремонт", which repairs what is selected and can be repaired.
#include "../games/form3.h"
#include "economy.h"

namespace zorgant {

void Form3::Command3_Click()
{
    Battle& b = battle;
    // 1
    if (!Timer1.enabled) return;
    movewindow();
    SOOBSHlbl.caption = "Нет выделенных зданий, которые могут что-либо производить.";
    // 2
    int row = -1;
    for (int r = 0; r <= 100 && row < 0; ++r) {
        if (b.BuildingTable[r].SelSlot == 0 && b.BuildingTable[r].HP > 0) row = r;
    }
    if (row < 0) return;
    const BuildingRow& building = b.BuildingTable[row];
    // 3: a building still under construction takes no orders.
    if (building.BuildTimer > 0) return;
    // The panel's handlers work on this row while the battle stands still.
    b.CurUnit = row;
    // 4
    if (building.Kind == BuildingWeaponsFactory && building.WorkTimer <= 0 && building.Product < 1) {
        const int x = building.X + 2, y = building.Y - 1;
        if (b.itemCellHolds(x, y)) SOOBSHlbl.caption = "Место выпуска оружия занято. Постройка невозможна. Освободите место выпуска.";
        if (b.itemCellEmpty(x, y)) weapons.open();
    }
    // 5
    if (building.Kind == BuildingConstructionCentre && building.WorkTimer <= 0) construction.open();
    // 6
    if (building.Kind == BuildingMachineFactory && building.WorkTimer <= 0) machines.open();
    // 7
    if (!Timer1.enabled) otkl();
}

void Form3::Bzd_Click()
{
    Battle& b = battle;
    // 1
    if (!Timer1.enabled) return;
    SOOBSHlbl.caption = "Нет выделенных юнитов (повреждённых) с Ремонтным ящиком в модуле хранения. Нет выделенных зданий "
                        "(повреждённых) с достаточным количеством ресурсов для ремонта.";
    // 2
    for (int r = 0; r <= 100; ++r) {
        UnitRow& u = b.UnitTable[r];
        GearRow& gear = b.UnitGear[r];
        if (u.SelSlot >= 0 && gear.StoreKind == WeaponRepairBox && gear.StoreCharge == 0) {
            // A repair box mends a tank or a black death to 800 and a megatank to 1100,
            // and is used up by it.
            const int full = u.Kind == KindTank || u.Kind == KindBlackDeath ? 800 : u.Kind == KindMegatank ? 1100 : 0;
            if (u.HP >= 1 && u.HP < full) {
                u.HP = full;
                gear.StoreKind = WeaponNone;
                SOOBSHlbl.caption = "Ремонт завершён.";
            }
        }
        BuildingRow& building = b.BuildingTable[r];
        const int cost = 10000 - 5 * building.HP;
        if (building.Side == SidePlayer && building.SelSlot >= 0 && building.HP >= 1 && building.HP <= 1999 &&
            canPay(building, {cost, cost, cost})) {
            pay(building, {cost, cost, cost});
            building.HP = BuildingStartHP;
            SOOBSHlbl.caption = "Ремонт завершён.";
        }
    }
}

}  // namespace zorgant

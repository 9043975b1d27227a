// The command column's "Построить", which opens the order panel of the selected building, and
// "Ремонт", which repairs what is selected and can be repaired.
#include "../state/economy.h"
#include "form3.h"

namespace zorgant {

void Form3::Command3_Click()
{
    Battle& b = battle;
    // Only while the battle runs.
    if (!Timer1.enabled) return;
    movewindow();
    SOOBSHlbl.caption = "Нет выделенных зданий, которые могут что-либо производить.";
    // The building in the first selection slot, if it stands.
    int row = -1;
    for (int r = 0; r <= LastBuildingRow && row < 0; ++r) {
        if (b.BuildingTable[r].SelSlot == 0 && b.BuildingTable[r].HP > 0) row = r;
    }
    if (row < 0) return;
    const BuildingRow& building = b.BuildingTable[row];
    // A building still under construction takes no orders.
    if (building.BuildTimer > 0) return;
    // The panel's handlers work on this row while the battle stands still.
    b.CurUnit = row;
    // A weapons factory with nothing in work opens its panel when its output cell is free.
    if (building.Kind == BuildingWeaponsFactory && building.WorkTimer <= 0 && building.Product < 1) {
        const int x = building.X + 2, y = building.Y - 1;
        if (b.itemCellHolds(x, y)) SOOBSHlbl.caption = "Место выпуска оружия занято. Постройка невозможна. Освободите место выпуска.";
        if (b.itemCellEmpty(x, y)) weapons.open();
    }
    // An idle construction centre opens the construction panel.
    if (building.Kind == BuildingConstructionCentre && building.WorkTimer <= 0) construction.open();
    // An idle machine factory opens the machine panel.
    if (building.Kind == BuildingMachineFactory && building.WorkTimer <= 0) machines.open();
    // An open panel stops the battle's commands.
    if (!Timer1.enabled) otkl();
}

void Form3::Bzd_Click()
{
    Battle& b = battle;
    // Only while the battle runs.
    if (!Timer1.enabled) return;
    SOOBSHlbl.caption = "Нет выделенных юнитов (повреждённых) с Ремонтным ящиком в модуле хранения. Нет выделенных зданий "
                        "(повреждённых) с достаточным количеством ресурсов для ремонта.";
    // Each selected machine with a ready repair box, and each selected damaged player building that can pay.
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        GearRow& gear = b.UnitGear[r];
        if (u.SelSlot >= 0 && gear.StoreKind == WeaponRepairBox && gear.StoreCharge == 0) {
            // A repair box mends a tank, a black death or a megatank to its full hit points,
            // and is used up by it.
            const MachineFacts& facts = machineFacts(u.Kind);
            const int full = facts.mendedByRepairBox ? facts.fullHP : 0;
            if (u.HP >= 1 && u.HP < full) {
                u.HP = full;
                gear.StoreKind = WeaponNone;
                SOOBSHlbl.caption = "Ремонт завершён.";
            }
        }
        BuildingRow& building = b.BuildingTable[r];
        const int cost = RepairCostPerHP * (BuildingStartHP - building.HP);
        if (building.Side == SidePlayer && building.SelSlot >= 0 && building.HP >= 1 && building.HP < BuildingStartHP &&
            canPay(building, {cost, cost, cost})) {
            pay(building, {cost, cost, cost});
            building.HP = BuildingStartHP;
            SOOBSHlbl.caption = "Ремонт завершён.";
        }
    }
}

}  // namespace zorgant

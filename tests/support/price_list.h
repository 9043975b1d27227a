#pragma once
// The game's price list as its players read it, written out here by hand so that the
// tables of the game are checked against it and not against themselves.
#include "game/economy/economy.h"

namespace zorgant::testing {

struct ListedPrice {
    int code;  // unit kind, building kind or item code
    const char* name;
    Price price;
};

inline constexpr ListedPrice UnitPriceList[] = {
    {KindTank, "Танк", {5467, 3045, 2384}},
    {KindScout, "Разведчик", {1459, 2036, 989}},
    {KindBlackDeath, "Чёрная смерть", {5386, 5227, 1724}},
    {KindLeader, "ЗОТ-1.1", {0, 0, 0}},
    {KindLauncher, "Ракетница", {5014, 4089, 7653}},
    {KindWorker, "Рабочая Машина", {3045, 1923, 1102}},
};

inline constexpr ListedPrice BuildingPriceList[] = {
    {BuildingConstructionCentre, "Строительный Центр", {30124, 29995, 30150}},
    {BuildingMachineFactory, "Завод Машин", {25014, 31905, 30153}},
    {BuildingWeaponsFactory, "Завод Вооружения", {18230, 20179, 15010}},
    {BuildingSolarBattery, "СБ", {15010, 8965, 5030}},
};

inline constexpr ListedPrice ItemPriceList[] = {
    {WeaponCannon, "Пушка", {100, 20, 34}},
    {WeaponPR1, "Пр-1", {997, 1053, 3912}},
    {WeaponSRP, "СРП", {1324, 4320, 2409}},
    {WeaponDeath, "Смерть", {564, 5032, 3841}},
    {WeaponSmallRockets, "Маленькая ракетница", {2936, 6387, 5235}},
    {WeaponRepairBox, "Ремонтный ящик", {2052, 4926, 572}},
};

}  // namespace zorgant::testing

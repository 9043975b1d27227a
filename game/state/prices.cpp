// Prices, paying and delivering.
#include <cerrno>
#include <cstdlib>

#include "economy.h"
#include "unit_rules.h"

namespace zorgant {

// Fills PriceTable rows 0..5, whose row numbers are the unit kind codes from tank to worker; the
// leader's row gets zero in all three resources. Rows from 6 on are not written here.
void UnitRules::ozenkaunitov()
{
    // Aluminium, energy and Х11 by unit kind; the leader machine is not for sale.
    static constexpr int prices[6][3] = {
        {5467, 3045, 2384},  // tank
        {1459, 2036, 989},   // scout
        {5386, 5227, 1724},  // black death
        {0, 0, 0},           // "ЗОТ-1.1"
        {5014, 4089, 7653},  // rocket launcher
        {3045, 1923, 1102},  // worker machine
    };
    for (int kind = 0; kind < 6; ++kind) {
        b.PriceTable[kind].Aluminium = prices[kind][0];
        b.PriceTable[kind].Energy = prices[kind][1];
        b.PriceTable[kind].X11 = prices[kind][2];
    }
}

Price buildingPrice(int kind)
{
    static constexpr Price prices[4] = {
        {30124, 29995, 30150},  // "Строительный Центр"
        {25014, 31905, 30153},  // "Завод Машин"
        {18230, 20179, 15010},  // "Завод Вооружения"
        {15010, 8965, 5030},    // "СБ"
    };
    // Only kinds 1..4 have a price. Kind 1 reads prices[0], so kind 2 reads the second row; 0 and
    // the device kinds (5 and up) raise the index error.
    if (kind < BuildingConstructionCentre || kind > BuildingSolarBattery) raiseIndexError("building price", kind);
    return prices[kind - 1];
}

Price itemPrice(int item)
{
    static constexpr Price prices[6] = {
        {100, 20, 34},       // "Пушка"
        {997, 1053, 3912},   // "Пр-1"
        {1324, 4320, 2409},  // "СРП"
        {564, 5032, 3841},   // "Смерть"
        {2936, 6387, 5235},  // "Маленькая ракетница"
        {2052, 4926, 572},   // "Ремонтный ящик"
    };
    // Items 1..6 are priced. None (0) and the UFO's built-in gun (7) raise the index error.
    if (item < WeaponCannon || item > WeaponRepairBox) raiseIndexError("item price", item);
    return prices[item - 1];
}

Price unitPrice(const Battle& b, int kind)
{
    // Reads what ozenkaunitov wrote to the row; a kind out of range is caught by Table's own row
    // check.
    const PriceRow& row = b.PriceTable[kind];
    return {row.Aluminium, row.Energy, row.X11};
}

int priceFromCaption(const std::string& caption)
{
    const std::size_t first = caption.find_first_not_of(' ');
    const std::size_t last = caption.find_last_not_of(' ');
    const std::string text = first == std::string::npos ? std::string() : caption.substr(first, last - first + 1);
    // Once trimmed of spaces, the text may hold only signs, points and digits, so "1e3" or an
    // all-space caption fails here. "+-" passes this test, but strtod stops at its start and the
    // end check throws.
    const bool plain = !text.empty() && text.find_first_not_of("+-.0123456789") == std::string::npos;
    char* end = nullptr;
    errno = 0;
    const double value = plain ? std::strtod(text.c_str(), &end) : 0;
    if (!plain || end != text.c_str() + text.size() || errno != 0) throw GameError("a price that is no number: \"" + caption + "\"");
    // For example, "  12.6 " is read as 12.6 and then rounded by roundToInt.
    return roundToInt(value);
}

bool canPay(const BuildingRow& payer, const Price& price)
{
    return payer.Aluminium - price.Aluminium >= 0 && payer.Energy - price.Energy >= 0 && payer.X11 - price.X11 >= 0;
}

void pay(BuildingRow& payer, const Price& price)
{
    // pay checks nothing itself, so stocks can go below zero unless canPay was asked first.
    payer.Aluminium -= price.Aluminium;
    payer.Energy -= price.Energy;
    payer.X11 -= price.X11;
}

Int16& stockOf(BuildingRow& building, int resource)
{
    switch (resource) {
    case ResourceAluminium: return building.Aluminium;
    case ResourceX11: return building.X11;
    case ResourceEnergy: return building.Energy;
    default: raiseIndexError("resource", resource);
    }
}

void deliver(BuildingRow& home, int resource, int load)
{
    if (!isResource(resource)) return;
    Int16& stock = stockOf(home, resource);
    // A stock that a full load could carry past the limit is filled to it.
    if (stock >= StockLimit - WorkerCapacity) {
        // The stock is set to the limit even when this load is smaller than a full one.
        stock = StockLimit;
    } else {
        stock += load;
    }
}

}  // namespace zorgant

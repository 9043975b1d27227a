// Unit prices.
#include "../state/rules.h"

namespace zorgant {

void Rules::ozenkaunitov()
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

}  // namespace zorgant

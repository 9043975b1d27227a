/*
 * Walks aluminium, energy and Вещество Х11 in that order, adding a clause for each resource whose
 * stock is below its price.
 */
#include "reasons.h"

namespace zorgant {

std::string shortfallReason(const BuildingRow& payer, const Price& price)
{
    struct Need {
        const char* name;  // in the genitive: "не хватает алюминия"
        int price, stock;
    };
    const Need needs[] = {
        {"алюминия", price.Aluminium, payer.Aluminium},
        {"энергии", price.Energy, payer.Energy},
        {"Вещества Х11", price.X11, payer.X11},
    };
    std::string reason;
    for (const Need& n : needs) {
        if (n.stock >= n.price) continue;
        if (!reason.empty()) reason += "; ";
        // Only the first clause is capitalised. For example, aluminium 50 against 30 and X11 10
        // against 0 give "Не хватает алюминия: 50, есть 30; не хватает Вещества Х11: 10, есть 0".
        reason += (reason.empty() ? "Не хватает " : "не хватает ") + std::string(n.name) + ": " + std::to_string(n.price) + ", есть " +
                  std::to_string(n.stock);
    }
    return reason;
}

}  // namespace zorgant

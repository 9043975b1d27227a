#pragma once
// The economy's shared rules. There is no purse per side: every building keeps its own
// stocks of aluminium, energy and "Вещество Х11", and every order is paid in full, when it
// is given, from the stocks of the one building that carries it out.
#include <string>

#include "../state/battle.h"

namespace zorgant {

// A price in the three resources.
struct Price {
    int Aluminium = 0, Energy = 0, X11 = 0;
    friend bool operator==(const Price&, const Price&) = default;
};

// What a construction centre pays for a building of kind 1..4 (construction centre,
// machine factory, weapons factory, solar battery).
Price buildingPrice(int kind);
// What a factory pays for a machine of a kind: its row of PriceTable.
Price unitPrice(const Battle& b, int kind);

// What a weapons factory pays for an item 1..6 ("Пушка" to "Ремонтный ящик"). The weapons
// panel writes these into the captions of Restr(0..17), three to an item, and reads its
// orders back from the captions.
Price itemPrice(int item);
// A price caption read as a decimal number and rounded to a whole one; a caption that is
// no number is the game's run-time error.
int priceFromCaption(const std::string& caption);

// The affordability test: each stock of the paying building is at least its price.
bool canPay(const BuildingRow& payer, const Price& price);
// Takes the price from the paying building's stocks.
void pay(BuildingRow& payer, const Price& price);

// Whether a code names a resource (19 aluminium, 20 Х11, 21 energy).
constexpr bool isResource(int code) { return code >= ResourceAluminium && code <= ResourceEnergy; }
// The stock of a resource by its code.
Int16& stockOf(BuildingRow& building, int resource);
// A load delivered into a stock: a stock above 21999 is filled up to 32000, whatever the
// load (what is left over is lost); a smaller one gets the load added. A load of no
// resource has no stock that matches and goes nowhere.
void deliver(BuildingRow& home, int resource, int load);

}  // namespace zorgant

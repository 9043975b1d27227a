#pragma once
// Why an order was refused, in the player's words: the rules refuse an order its building
// cannot pay without a word; above them the message line names what is short.
#include <string>

#include "../economy/economy.h"

namespace zorgant {

// "Не хватает энергии: 20179, есть 20000", one clause per short resource joined by "; ";
// empty when the building can pay.
std::string shortfallReason(const BuildingRow& payer, const Price& price);

}  // namespace zorgant

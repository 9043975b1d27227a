/*
 * Throws GameError with a message naming the table or value and the number at fault.
 */
#include "game_error.h"

namespace zorgant {

void raiseIndexError(const char* table, long long index)
{
    throw GameError(std::string("index out of range in ") + table + ": " + std::to_string(index));
}

void raiseOverflow(const char* what, double value)
{
    throw GameError(std::string("overflow of ") + what + ": " + std::to_string(value));
}

}  // namespace zorgant

// Any bytes as the sixth mission (format B, "Miss6.mis"), loaded as the campaign loads
// it, tested and stored again: at most the game's own run-time error, never anything
// worse.
#include "game/games/mission_file.h"
#include "mission_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorgant;
    fuzz::loadForBothFactions(
        data, size, 5, [](Rules& rules, RecordReader file) { rules.loadMissionB(file); },
        [](const Battle& b, BinaryRecord& copy) { writeMissionB(b, copy); });
    return 0;
}

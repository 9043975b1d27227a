// Any bytes as a mission of format A ("Miss1.mis".."Miss5.mis"), loaded as the campaign
// loads it, its goals tested and stored again: at most the game's own run-time error,
// never anything worse.
#include "game/games/mission_file.h"
#include "mission_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorgant;
    fuzz::loadForBothFactions(
        data, size, 0, [](Rules& rules, RecordReader file) { rules.loadMissionA(file); },
        [](const Battle& b, BinaryRecord& copy) { writeMissionA(b, copy); });
    return 0;
}

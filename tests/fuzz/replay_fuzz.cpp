// Any bytes as a replay: the reader refuses them with its own error or reads a replay
// that its writer writes back to a text the reader reads to the same replay.
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "game/games/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    zorgant::Replay replay;
    try {
        replay = zorgant::readReplay(in);
    } catch (const zorgant::ReplayError&) {
        return 0;
    }
    std::ostringstream out;
    zorgant::writeReplay(out, replay);
    std::istringstream again(out.str());
    const zorgant::Replay reread = zorgant::readReplay(again);
    const zorgant::ReplayHeader &a = replay.header, &b = reread.header;
    if (a.game != b.game || a.mode != b.mode || a.mission != b.mission || a.difficulty != b.difficulty || a.faction != b.faction ||
        a.ufos != b.ufos || a.screenWidth != b.screenWidth || a.screenHeight != b.screenHeight || a.player != b.player || a.map != b.map || a.seed.bits != b.seed.bits || a.seed.clock != b.seed.clock ||
        a.image != b.image || a.state != b.state || reread.inputs.size() != replay.inputs.size() || reread.checks.size() != replay.checks.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < replay.inputs.size(); ++i) {
        if (reread.inputs[i].tick != replay.inputs[i].tick || reread.inputs[i].line != replay.inputs[i].line) std::abort();
    }
    for (std::size_t i = 0; i < replay.checks.size(); ++i) {
        if (reread.checks[i].tick != replay.checks[i].tick || reread.checks[i].hash != replay.checks[i].hash) std::abort();
    }
    return 0;
}

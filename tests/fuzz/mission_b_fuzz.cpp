// Any bytes as the sixth mission (format B, "Miss6.mis"), loaded as the campaign loads it
// for either faction, tested and stored again: at most the game's own run-time error,
// never anything worse.
#include "game/games/mission_file.h"
#include "mission_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorgant;
    const BinaryRecord file = fuzz::image(data, size);
    for (const int faction : {0, 1}) {
        static fuzz::MissionBattle game;
        game.reset(faction);
        try {
            game.rules.loadMissionB(file);
        } catch (const GameError&) {
        }
        game.exercise(5);
        BinaryRecord copy = BinaryRecord::inMemory();
        writeMissionB(game.b, copy);
    }
    return 0;
}

// Any bytes as a mission of format A ("Miss1.mis".."Miss5.mis"), loaded as the campaign
// loads it for either faction and every difficulty, its goals tested and stored again:
// at most the game's own run-time error, never anything worse.
#include "game/games/mission_file.h"
#include "mission_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorgant;
    const BinaryRecord file = fuzz::image(data, size);
    for (const int faction : {0, 1}) {
        static fuzz::MissionBattle game;
        game.reset(faction);
        game.screen.difficultyLevel = faction * 2;
        game.b.Mission = 0;
        try {
            game.rules.loadMissionA(file);
        } catch (const GameError&) {
        }
        game.exercise(0);
        BinaryRecord copy = BinaryRecord::inMemory();
        writeMissionA(game.b, copy);
    }
    return 0;
}

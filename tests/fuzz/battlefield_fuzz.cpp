// Any bytes as a map or a saved game: reading them, storing them again and the work the
// battle screen does right after a load must raise at most the game's own run-time
// error, never anything worse.
#include <cstdint>
#include <vector>

#include "game/games/battlefield_file.h"
#include "game/state/headless_screen.h"
#include "game/state/rules.h"

namespace {

void exercise(zorgant::Battle& b, zorgant::HeadlessScreen& screen, zorgant::Random& random)
{
    zorgant::Rules rules(b, screen, random);
    try {
        rules.ob_pr_zd();
    } catch (const zorgant::GameError&) {
    }
    try {
        b.FogGrid.fill(zorgant::FogHidden);
        rules.sdvig();
    } catch (const zorgant::GameError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zorgant::Battle b;
    static zorgant::HeadlessScreen screen;
    static zorgant::Random random(1);
    const zorgant::BinaryRecord image = zorgant::BinaryRecord::inMemory(std::vector<std::uint8_t>(data, data + size));
    for (const auto variant : {zorgant::BattlefieldVariant::Map, zorgant::BattlefieldVariant::SavedGame}) {
        b = zorgant::Battle{};
        b.ViewCols = 18;
        b.ViewRows = 14;
        zorgant::readBattlefield(b, image, variant, [](int row, int kind) { return zorgant::factionKind(1, row, kind); });
        exercise(b, screen, random);
        zorgant::BinaryRecord copy = zorgant::BinaryRecord::inMemory();
        zorgant::writeBattlefield(b, copy, variant);
    }
    return 0;
}

#include "battle_recorder.h"

#include "battlefield_file.h"

namespace zorgant {

namespace {

std::string trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

ReplayHeader withImage(ReplayHeader header, const Battle& b)
{
    header.image = startImage(b);
    return header;
}

}  // namespace

std::vector<std::uint8_t> startImage(const Battle& b)
{
    BinaryRecord image = BinaryRecord::inMemory();
    writeBattlefield(b, image, BattlefieldVariant::SavedGame);
    return image.bytes();
}

BattleRecorder::BattleRecorder(std::ostream& out, ReplayHeader header, const Battle& battle)
    : writer_(out, withImage(std::move(header), battle)), battle_(battle)
{
    writer_.check(0, battleHash(battle_));
}

void BattleRecorder::input(const std::string& line) { writer_.input(ticks_, trimmed(line)); }

void BattleRecorder::ticked()
{
    ticks_ += 1;
    if (ticks_ % ReplayCheckEvery == 0) writer_.check(ticks_, battleHash(battle_));
}

void BattleRecorder::finish() { writer_.end(ticks_, battleHash(battle_)); }

}  // namespace zorgant

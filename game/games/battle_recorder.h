#pragma once
// Keeps a battle as a replay while it runs: its start, each input as a script line with
// the ticks run before it, a check of the state every ReplayCheckEvery ticks, and the
// end. The simulator's --record and the running game both record through it.
#include <iosfwd>
#include <string>

#include "replay_file.h"

namespace zorgant {

class BattleRecorder {
public:
    // The header's image is taken from the battle now; the rest is the caller's.
    BattleRecorder(std::ostream& out, ReplayHeader header, const Battle& battle);
    void input(const std::string& line);
    // After each tick of the battle.
    void ticked();
    void finish();
    long long ticks() const { return ticks_; }

private:
    ReplayWriter writer_;
    const Battle& battle_;
    long long ticks_ = 0;
};

// The header of a replay of the battle as it stands, but for its image and state (which
// the recorder takes): the campaign's mission from the battle.
ReplayHeader replayHeader(const Battle& b, ReplayMode mode, int difficulty, int screenWidth, int screenHeight, Random::State seed);

// The saved-game image of the battle, as a replay's start.
std::vector<std::uint8_t> startImage(const Battle& b);

// The battle's fields that the image leaves out and the rules carry from tick to tick
// (the rows' reload and step counts, missiles in flight, sparks, counters, the weapon and
// price tables, the opponent's turns, the input's state), as numbers; and put back
// (ReplayError when they do not fit the battle).
std::vector<std::int64_t> restOfState(const Battle& b);
void restoreRestOfState(Battle& b, const std::vector<std::int64_t>& values);

}  // namespace zorgant

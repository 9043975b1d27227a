#pragma once
// A replay: a battle kept as the state it started from and the player's inputs, so that
// the rules can run it again to the same end. A text file:
//
//   Зоргант replay 1
//   game 1.0.0
//   mode single|campaign
//   mission N                 the campaign's mission the battle started in (1..6), 0 otherwise
//   difficulty D
//   faction F
//   ufos U
//   screen W H                the game's screen in pixels, which sets the battle's view
//   player NAME
//   map NAME                  the map, saved game or mission file it came from
//   seed BITS CLOCK           the random sequence where the battle began
//   state N V1 .. VN          the battle's fields that the image leaves out
//   image SIZE HASH           the saved-game image of the start, base64 on the lines after
//   ...
//   TICK LINE                 an input given before tick TICK, as a simulator script line
//   check TICK HASH           the battle's state hash after TICK ticks, every 500 ticks
//   end TICK HASH             the last tick and its hash
//
// Ticks count the ticks run since the start. Hashes are sixteen hexadecimal digits.
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../platform/base/random.h"

namespace zorgant {

struct Battle;

inline constexpr int ReplayFormat = 1;
inline constexpr long long ReplayCheckEvery = 500;

// The game's version the build carries.
const char* gameVersion();

// A replay file that cannot be read: its message says where and what is wrong.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ReplayMode { Single, Campaign };

struct ReplayHeader {
    std::string game = gameVersion();
    ReplayMode mode = ReplayMode::Single;
    int mission = 0;
    int difficulty = 0;
    int faction = 0;
    int ufos = 0;
    int screenWidth = 1280, screenHeight = 1024;
    std::string player;
    std::string map;
    Random::State seed;
    std::vector<std::int64_t> state;
    std::vector<std::uint8_t> image;
};

struct ReplayInput {
    long long tick;
    std::string line;
};

struct ReplayCheck {
    long long tick;
    std::uint64_t hash;
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayInput> inputs;
    std::vector<ReplayCheck> checks;  // the end's among them, last
};

// Reads a whole replay; a damaged or truncated one raises ReplayError.
Replay readReplay(std::istream& in);
Replay readReplayFile(const std::string& path);

// Writes a replay as the battle goes: the header at once, then the inputs and checks in
// the order of their ticks, each line flushed, so a battle cut short leaves a file that is
// refused as truncated rather than one that replays something else.
class ReplayWriter {
public:
    ReplayWriter(std::ostream& out, const ReplayHeader& header);
    void input(long long tick, const std::string& line);
    void check(long long tick, std::uint64_t hash);
    void end(long long tick, std::uint64_t hash);

private:
    std::ostream& out_;
};

// Writes a whole replay: each check before the inputs given at its tick, as a recording
// writes them.
void writeReplay(std::ostream& out, const Replay& replay);

// A hash of everything the rules keep in the battle: the map layers, the tables and the
// counters the tick moves on.
std::uint64_t battleHash(const Battle& b);

std::string hashText(std::uint64_t hash);

}  // namespace zorgant

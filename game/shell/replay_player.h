#pragma once
// A replay run again on the battle screen: its start put back into the battle the screen
// started, its inputs given at their ticks, and its checks compared as the ticks go. The
// simulator drives it through its ticks, the game through its timer (replay_watch.h).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "../games/replay_file.h"

namespace zorgant {

class Form3;

// A replay whose battle went another way than the recorded one.
class ReplayDiverged : public std::runtime_error {
public:
    ReplayDiverged(long long tick, const std::string& what);
    long long tick;
};

class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    const ReplayHeader& header() const { return replay_.header; }
    bool campaign() const { return replay_.header.mode == ReplayMode::Campaign; }
    // A single game starts as the file panel loads a saved game of the current folder:
    // the start written there under a name of its own, and removed once loaded.
    std::string writeStartFile();
    void removeStartFile();

    // Puts the replay's start into the battle the screen has started, and compares it.
    void restoreStart(Form3& screen, Random& random);

    bool inputsLeft() const { return next_ < replay_.inputs.size(); }
    // The tick of the next input, or the end's when none is left.
    long long nextTick() const;
    long long endTick() const { return replay_.checks.back().tick; }
    // Gives the next input if it is due after `ticks` ticks, and tells whether it did (an
    // input may run ticks of its own, so the caller asks again with the ticks it has then);
    // an input overdue has diverged.
    bool giveDue(long long ticks, const std::function<void(const std::string&)>& give);
    // The checks due by this tick, but the end's, against the battle's hash now.
    void compare(long long ticks, std::uint64_t hash);
    // The battle stopped running after `ticks` ticks, short of the next input or the end.
    [[noreturn]] void stoppedShort(long long ticks) const;
    // At the end's tick: every check reached, and the end's hash the same.
    void finish(long long ticks, std::uint64_t hash) const;

private:
    Replay replay_;
    std::string startFile_;
    std::size_t next_ = 0;
    std::size_t nextCheck_ = 0;
};

// The campaign started at mission N (1..6) as if the missions before it had been won with
// the leader machine alone surviving: the mission loaded as the tick loads a next one,
// waiting under the story panel like the first.
void startCampaignAt(Form3& screen, int mission);

}  // namespace zorgant

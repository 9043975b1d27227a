#pragma once
// Replays through the simulator: a run recorded from the start of its battle, and a
// replay run again with its checks compared as it goes.
#include <fstream>
#include <optional>
#include <string>

#include "../../game/games/battle_recorder.h"
#include "simulator.h"

namespace zorgant::sim {

// A replay whose battle went another way than the recorded one (exit code 4).
class Diverged : public std::runtime_error {
public:
    Diverged(long long tick, const std::string& what);
    long long tick;
};

// The options a replay takes besides its file (--dump, --save, --screenshot, --size,
// --every, --overview): anything that starts or drives a battle is refused.
Options checkReplayOptions(const Options& options);

// Keeps the simulator's run from now on in FILE: the start, each input line with the
// ticks run before it, a check every ReplayCheckEvery ticks, and the end at finish().
class Recording : private Simulator::Listener {
public:
    Recording(Simulator& simulator, const Options& options);
    ~Recording() override;
    void finish();

private:
    void input(const std::string& line) override;
    void ticked() override;

    Simulator& simulator_;
    std::ofstream file_;
    std::optional<BattleRecorder> recorder_;
};

// A replay read, and the options that start the simulator at its battle's start.
class Replaying : private Simulator::Listener {
public:
    explicit Replaying(const Options& options);
    ~Replaying() override;
    const Options& options() const { return options_; }
    // Runs the replay on a simulator started with options(); raises Diverged at the first
    // check that does not match.
    void run(Simulator& simulator);

private:
    void input(const std::string&) override {}
    void ticked() override;
    void compare(long long tick);

    Replay replay_;
    Options options_;
    std::string startFile_;
    Simulator* simulator_ = nullptr;
    long long base_ = 0;
    std::size_t nextCheck_ = 0;
};

}  // namespace zorgant::sim

/*
 * Records a simulator run into a replay file, and runs a replay file back against its checks.
 * Recording builds a header from the battle, the options and the random state, then listens to the
 * simulator so each input line and tick reaches the BattleRecorder until finish(). Replaying reads
 * the file and turns its header into options for a new Simulator; for a single game it writes the
 * start image as a saved game for those options to load. run() then restores the rest of the state
 * and the seed, feeds each input at its recorded tick, and compare() checks hashes after every
 * tick, raising Diverged at the first mismatch.
 */
#include "replay_run.h"

#include <unistd.h>

#include <filesystem>

#include "../../game/games/battlefield_file.h"
#include "../../game/games/form3.h"

namespace zorgant::sim {

Diverged::Diverged(long long at, const std::string& what)
    : std::runtime_error("the replay diverged at tick " + std::to_string(at) + ": " + what), tick(at)
{
}

// Returns the options unchanged; any option that would start or drive another battle is refused.
Options checkReplayOptions(const Options& o)
{
    if (!o.load.empty() || o.campaign || o.editor || !o.script.empty() || o.ticks != 0 || !o.record.empty()) {
        throw UsageError("--replay runs the battle its file keeps: --load, --campaign, --editor, --script, --ticks and --record do not go with it");
    }
    return o;
}

Recording::Recording(Simulator& simulator, const Options& options) : simulator_(simulator), file_(options.record, std::ios::binary)
{
    if (options.editor) throw UsageError("--record keeps a battle, not the editor");
    if (!file_) throw UsageError("cannot write the replay " + options.record);
    const Battle& b = simulator.screen().battle;
    const ReplayMode mode = options.campaign ? ReplayMode::Campaign : ReplayMode::Single;
    // The header takes the random state before any tick is recorded, and the recorder gets the
    // battle as its start.
    recorder_.emplace(file_, replayHeader(b, mode, options.difficulty, options.width, options.height, simulator.random().state()), b);
    simulator.listen(this);
}

Recording::~Recording() { simulator_.listen(nullptr); }

void Recording::finish()
{
    simulator_.listen(nullptr);
    // Detaching first keeps any later tick or input out of the file after its end; the stream's
    // state is checked only after the recorder has written the end.
    recorder_->finish();
    if (!file_) throw std::runtime_error("the replay could not be written");
}

void Recording::input(const std::string& line) { recorder_->input(line); }

void Recording::ticked() { recorder_->ticked(); }

Replaying::Replaying(const Options& options) : replay_(readReplayFile(options.replay)), options_(options)
{
    const ReplayHeader& h = replay_.header;
    options_.faction = h.faction;
    options_.ufo = h.ufos;
    options_.difficulty = h.difficulty;
    options_.width = h.screenWidth;
    options_.height = h.screenHeight;
    if (h.mode == ReplayMode::Campaign) {
        if (h.mission < 1) throw ReplayError("the replay of a campaign names no mission");
        options_.campaign = true;
        options_.mission = h.mission;
        return;
    }
    // A single game starts as the file panel loads a saved game of the game folder.
    startFile_ = "replay-start-" + std::to_string(::getpid()) + ".sav";
    BinaryRecord::inMemory(h.image).saveAs(startFile_);
    options_.load = startFile_;
}

Replaying::~Replaying()
{
    std::error_code ec;
    if (!startFile_.empty()) std::filesystem::remove(startFile_, ec);
}

void Replaying::run(Simulator& simulator)
{
    simulator_ = &simulator;
    // The simulator has loaded the start: the file has done its part.
    std::error_code ec;
    // The file is removed once the simulator has loaded it; the destructor removes it again if
    // run() never came, and removal errors are ignored.
    if (!startFile_.empty()) std::filesystem::remove(startFile_, ec);
    Battle& b = simulator.screen().battle;
    const ReplayHeader& h = replay_.header;
    if (h.mode == ReplayMode::Campaign) {
        try {
            // For a campaign the simulator started the mission from the options, and its battle is
            // then overwritten by the start image.
            loadBattlefield(b, BinaryRecord::inMemory(h.image), BattlefieldVariant::SavedGame);
        } catch (const GameError& e) {
            throw ReplayError(std::string("the replay's start image is not a battlefield the game can run: ") + e.what());
        }
    }
    restoreRestOfState(b, h.state);
    simulator.random().restore(h.seed);
    b.PlayerName = h.player;
    b.UfosEnabled = static_cast<std::uint8_t>(h.ufos);
    // Ticks are counted from here, so those run while starting do not count: with base 40 and
    // ticksRun() 52, ticks() is 12.
    const long long base = simulator.ticksRun();
    const auto ticks = [&] { return simulator.ticksRun() - base; };
    base_ = base;
    simulator.listen(this);
    // Checks due at tick 0 are compared before any input.
    compare(0);
    for (const ReplayInput& in : replay_.inputs) {
        if (ticks() > in.tick) throw Diverged(in.tick, "the battle ran past the tick of the input \"" + in.line + "\"");
        simulator.tick(in.tick - ticks());
        // tick() can stop short of the count asked, so the count is checked again.
        if (ticks() != in.tick) throw Diverged(ticks(), "the battle stopped before the input \"" + in.line + "\"");
        try {
            simulator.runLine(in.line);
        } catch (const UsageError& e) {
            throw Diverged(in.tick, std::string("the input was refused: ") + e.what());
        }
    }
    const ReplayCheck& end = replay_.checks.back();
    // If the battle is already past the end's tick no ticks run and the check below raises.
    if (ticks() <= end.tick) simulator.tick(end.tick - ticks());
    simulator.listen(nullptr);
    if (ticks() != end.tick) throw Diverged(ticks(), "the battle ended at another tick than " + std::to_string(end.tick));
    // Every check but the end's must have been compared, leaving nextCheck_ on the last one.
    if (nextCheck_ + 1 != replay_.checks.size()) throw Diverged(replay_.checks[nextCheck_].tick, "a check was not reached");
    if (battleHash(b) != end.hash) throw Diverged(end.tick, "the end's state differs");
}

void Replaying::ticked() { compare(simulator_->ticksRun() - base_); }

// The checks due by this tick (all but the end's) against the battle now.
void Replaying::compare(long long tick)
{
    // Consumes the checks due by this tick, never the last, which run() compares at the end. With
    // checks at 100, 200 and an end at 250, the call at tick 100 compares the first and leaves
    // nextCheck_ at 1; a due check older than the tick means the tick for it was never compared.
    for (; nextCheck_ + 1 < replay_.checks.size() && replay_.checks[nextCheck_].tick <= tick; ++nextCheck_) {
        const ReplayCheck& c = replay_.checks[nextCheck_];
        if (c.tick < tick) throw Diverged(c.tick, "the battle did not stop at its check");
        if (battleHash(simulator_->screen().battle) != c.hash) throw Diverged(c.tick, "the state differs from the recorded one");
    }
}

}  // namespace zorgant::sim

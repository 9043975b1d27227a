#include "replay_run.h"

#include "../../game/games/form3.h"

namespace zorgant::sim {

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
    recorder_.emplace(file_, replayHeader(b, mode, options.difficulty, options.width, options.height, simulator.random().state()), b);
    simulator.listen(this);
}

Recording::~Recording() { simulator_.listen(nullptr); }

void Recording::finish()
{
    simulator_.listen(nullptr);
    recorder_->finish();
    if (!file_) throw std::runtime_error("the replay could not be written");
}

void Recording::input(const std::string& line) { recorder_->input(line); }

void Recording::ticked() { recorder_->ticked(); }

Replaying::Replaying(const Options& options) : player_(readReplayFile(options.replay)), options_(options)
{
    const ReplayHeader& h = player_.header();
    options_.faction = h.faction;
    options_.ufo = h.ufos;
    options_.difficulty = h.difficulty;
    options_.width = h.screenWidth;
    options_.height = h.screenHeight;
    if (player_.campaign()) {
        options_.campaign = true;
        options_.mission = h.mission;
        return;
    }
    options_.load = player_.writeStartFile();
}

Replaying::~Replaying() = default;

long long Replaying::ticks() const { return simulator_->ticksRun() - base_; }

void Replaying::run(Simulator& simulator)
{
    simulator_ = &simulator;
    player_.restoreStart(simulator.screen(), simulator.random());
    base_ = simulator.ticksRun();
    simulator.listen(this);
    const auto give = [&](const std::string& line) {
        const long long at = ticks();
        try {
            simulator.runLine(line);
        } catch (const UsageError& e) {
            throw Diverged(at, std::string("the input was refused: ") + e.what());
        }
    };
    while (player_.inputsLeft()) {
        const long long due = player_.nextTick();
        if (ticks() < due) {
            simulator.tick(due - ticks());
            if (ticks() != due) player_.stoppedShort(ticks());
        }
        while (player_.giveDue(ticks(), give)) {
        }
    }
    if (ticks() <= player_.endTick()) simulator.tick(player_.endTick() - ticks());
    simulator.listen(nullptr);
    player_.finish(ticks(), battleHash(simulator.screen().battle));
}

void Replaying::ticked() { player_.compare(ticks(), battleHash(simulator_->screen().battle)); }

}  // namespace zorgant::sim

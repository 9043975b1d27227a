/*
 * Replays a recording against a running battle. The constructor checks the header, and the start
 * is restored either through a written save file (single game) or from the in-memory image
 * (campaign), then checked at tick 0. The caller then alternates ticks with giveDue and compare.
 * finish, or stoppedShort when the battle halts early, closes the run. The input and check cursors
 * only move forward, so each input and check is used once.
 */
#include "replay_player.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "../../platform/base/game_error.h"
#include "../games/battle_recorder.h"
#include "../games/battlefield_file.h"
#include "../games/form3.h"

namespace zorgant {

ReplayDiverged::ReplayDiverged(long long at, const std::string& what)
    : std::runtime_error("the replay diverged at tick " + std::to_string(at) + ": " + what), tick(at)
{
}

ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay))
{
    // A campaign start needs a mission of at least 1 for startCampaignAt.
    if (campaign() && replay_.header.mission < 1) throw ReplayError("the replay of a campaign names no mission");
}

ReplayPlayer::~ReplayPlayer() { removeStartFile(); }

std::string ReplayPlayer::writeStartFile()
{
    // The process id keeps two games running in one folder from sharing a start file.
    startFile_ = "replay-start-" + std::to_string(::getpid()) + ".sav";
    BinaryRecord::inMemory(replay_.header.image).saveAs(startFile_);
    return startFile_;
}

void ReplayPlayer::removeStartFile()
{
    std::error_code ec;
    // The error_code overload means a file that is already gone raises nothing.
    if (!startFile_.empty()) std::filesystem::remove(startFile_, ec);
    startFile_.clear();
}

void ReplayPlayer::restoreStart(Form3& screen, Random& random)
{
    // By now a single game has loaded its start file, so it is removed.
    removeStartFile();
    Battle& b = screen.battle;
    const ReplayHeader& h = replay_.header;
    if (campaign()) {
        try {
            // Load errors are rethrown as ReplayError so callers report an unreadable replay.
            loadBattlefield(b, BinaryRecord::inMemory(h.image), BattlefieldVariant::SavedGame);
        } catch (const GameError& e) {
            throw ReplayError(std::string("the replay's start image is not a battlefield the game can run: ") + e.what());
        }
    }
    restoreRestOfState(b, h.state);
    random.restore(h.seed);
    b.PlayerName = h.player;
    b.UfosEnabled = static_cast<std::uint8_t>(h.ufos);
    // The restored start must match the recording's tick-0 check.
    compare(0, battleHash(b));
}

long long ReplayPlayer::nextTick() const { return inputsLeft() ? replay_.inputs[next_].tick : endTick(); }

bool ReplayPlayer::giveDue(long long ticks, const std::function<void(const std::string&)>& give)
{
    if (!inputsLeft() || replay_.inputs[next_].tick > ticks) return false;
    const ReplayInput& in = replay_.inputs[next_++];
    // An input whose tick has already passed was skipped: with ticks 12 and an input at tick 10,
    // this throws a divergence at tick 10.
    if (in.tick < ticks) throw ReplayDiverged(in.tick, "the battle ran past the tick of the input \"" + in.line + "\"");
    give(in.line);
    return true;
}

void ReplayPlayer::compare(long long ticks, std::uint64_t hash)
{
    // The loop stops short of the last check, which belongs to the end and is checked by finish; a
    // check whose tick is already past was skipped.
    for (; nextCheck_ + 1 < replay_.checks.size() && replay_.checks[nextCheck_].tick <= ticks; ++nextCheck_) {
        const ReplayCheck& c = replay_.checks[nextCheck_];
        if (c.tick < ticks) throw ReplayDiverged(c.tick, "the battle did not stop at its check");
        if (hash != c.hash) throw ReplayDiverged(c.tick, "the state differs from the recorded one");
    }
}

void ReplayPlayer::stoppedShort(long long ticks) const
{
    if (inputsLeft()) throw ReplayDiverged(ticks, "the battle stopped before the input \"" + replay_.inputs[next_].line + "\"");
    throw ReplayDiverged(ticks, "the battle ended at another tick than " + std::to_string(endTick()));
}

void ReplayPlayer::finish(long long ticks, std::uint64_t hash) const
{
    if (ticks != endTick()) stoppedShort(ticks);
    // Every check but the end's must have been passed.
    if (nextCheck_ + 1 != replay_.checks.size()) throw ReplayDiverged(replay_.checks[nextCheck_].tick, "a check was not reached");
    if (hash != replay_.checks.back().hash) throw ReplayDiverged(endTick(), "the end's state differs");
}

void startCampaignAt(Form3& f, int mission)
{
    Battle& b = f.battle;
    if (mission == 1) return;
    for (int r = 0; r <= LastPlayerRow; ++r) {
        UnitRow& u = b.UnitTable[r];
        // Every player unit except a living leader has its HP capped at ClearedHP.
        if (u.Kind != KindLeader || u.HP <= 0) u.HP = std::min<int>(u.HP, ClearedHP);
    }
    // Mission is set two below the target: mission 3 stores 1.
    b.Mission = static_cast<std::uint8_t>(mission - 2);
    f.rules.l0proiden();
    // While the story panel shows, the battle timer stays off, so the battle waits.
    if (f.story.Hist.visible) f.Timer1.enabled = false;
}

}  // namespace zorgant

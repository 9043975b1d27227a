#pragma once
// The game showing a replay: `Зоргант --replay FILE`. The battle screen starts where the
// replay's battle started and its timer runs the battle at the game's speeds, giving the
// recorded inputs at their ticks and comparing the checks. The watcher may move the view
// (arrow keys, the view's arrows, the minimap), change the speed in the battle's settings
// and leave as usual; every other input of theirs is refused, so that nothing but the
// recording steers the battle. The view follows the recorded player's again before each
// of their inputs. A replay that parts from its recording stops at the error dialog.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../state/currency.h"
#include "replay_player.h"
#include "script_lines.h"

namespace zorgant {

class Form3;
class Program;

// The message line once a replay is over and its battle is not.
inline constexpr const char* ReplayOverText = "Запись боя окончена: дальше бой не записан. Esc — выход.";
// The message line for an input the watcher may not give.
inline constexpr const char* WatchingOnlyText = "Идёт просмотр записи боя: приказы, сохранение и консоль отключены.";

class ReplayWatch {
public:
    ReplayWatch(Form3& screen, std::unique_ptr<ReplayPlayer> player);
    ~ReplayWatch();
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // A press of the watcher's on the map: refused.
    void refuse();
    long long ticks() const { return ticks_; }
    // The replay has run to its end (or stopped at a divergence): the battle stands still.
    bool over() const { return over_; }

private:
    struct View {
        Currency x, y;
    };
    void timer();
    void tickOnce();
    void giveDue();
    void give(const std::string& line);
    void reachEnd();
    void fail(const std::string& message);
    std::uint64_t recordedHash();
    void followRecorded();
    void guardControls();
    void guardKeys();
    template <typename... Args>
    void guard(std::function<void(Args...)>& handler, std::function<bool(Args...)> watcherMay);
    std::function<void()> looking(std::function<void()> move);

    Form3& screen_;
    std::unique_ptr<ReplayPlayer> player_;
    ScriptInputs inputs_;
    std::function<void()> tick_;
    std::vector<std::function<void()>> restore_;
    long long ticks_ = 0;
    bool acting_ = false;  // the recording is giving an input
    bool over_ = false;
    bool leaving_ = false;  // the recording left the battle screen: the watcher stays
    // The recorded player's view while the watcher looks elsewhere.
    std::optional<View> recordedView_;
};

// Starts the battle screen on the replay in FILE (the menu already started), or tells
// through the error dialog why it cannot: nothing then.
std::unique_ptr<ReplayWatch> watchReplay(Program& program, const std::string& file);

}  // namespace zorgant

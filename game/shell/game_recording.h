#pragma once
// The running game keeps each battle it runs (a single game, a campaign mission, a loaded
// saved game; not the editor) as a replay in "replays/" of its folder, named by the date,
// time and map or mission of its start; the newest MaxKeptReplays stay. A load or a next
// mission ends one replay and starts the next. The player's inputs are taken where the
// screen's handlers are reached and written as the simulator's script lines.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "../../platform/forms/form.h"
#include "../games/battle_recorder.h"

namespace zorgant {

class Form3;

inline constexpr int MaxKeptReplays = 50;
inline const std::filesystem::path ReplayFolder = "replays";

// "2026-12-17_10-42-05_Штурм.replay": the map's or mission's name without its ending
// (a second battle begun within the same second is "..._Штурм-2.replay").
std::string replayFileName(std::chrono::system_clock::time_point start, const std::string& map);
// Deletes all but the newest `keep` replays of the folder (their names sort by time).
void keepNewestReplays(const std::filesystem::path& folder, int keep);

class GameRecording {
public:
    explicit GameRecording(Form3& screen);
    ~GameRecording();
    GameRecording(const GameRecording&) = delete;
    GameRecording& operator=(const GameRecording&) = delete;

    // The map view's press on an element and its release: the element a left drag was
    // dropped on (0 when the drop left the map), or the pressed element again.
    void mapPress(int element, forms::MouseButton button);
    void mapRelease(int dropElement);

private:
    struct Start {
        int fileLoads = -1;
        int mission = -1;
        std::string file;
        bool operator==(const Start&) const = default;
    };
    Start startNow() const;
    bool recordable() const;
    // A battle other than the one recorded: the old replay ends, a new one begins.
    void followBattle();
    void begin();
    void end();
    void record(const std::string& line);
    void input(const forms::Form::Input& input);
    std::string cell(int element) const;

    Form3& screen_;
    std::function<void()> tick_;
    std::ofstream file_;
    std::optional<BattleRecorder> recorder_;
    bool inTick_ = false;                     // the battle's tick is running
    std::vector<std::string> ordersOfTick_;   // the assistant's orders given in it
    Start recorded_;
    int pressed_ = 0;
    forms::MouseButton button_ = forms::MouseButton::Left;
};

}  // namespace zorgant

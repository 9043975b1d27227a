#include "game_recording.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "../../platform/base/text_file.h"
#include "../games/form3.h"
#include "../program/program.h"

namespace zorgant {

namespace {

// A key by the name a script gives it, or "" for a key the script cannot name.
std::string keyName(int code, int shift)
{
    std::string name;
    if (code >= 'A' && code <= 'Z') name = std::string(1, static_cast<char>(code));
    if (code >= 112 && code <= 123) name = "F" + std::to_string(code - 111);
    static const std::pair<int, const char*> named[] = {{37, "Left"}, {38, "Up"}, {39, "Right"}, {40, "Down"},
                                                        {27, "Esc"},  {13, "Enter"}, {32, "Space"}};
    for (const auto& [c, n] : named) {
        if (code == c) name = n;
    }
    if (name.empty()) return name;
    return std::string(shift & 1 ? "Shift+" : "") + (shift & 2 ? "Ctrl+" : "") + (shift & 4 ? "Alt+" : "") + name;
}

std::string controlName(const forms::Control& c)
{
    return c.name() + (c.index() >= 0 ? " " + std::to_string(c.index()) : std::string());
}

}  // namespace

std::string replayFileName(std::chrono::system_clock::time_point start, const std::string& map)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(start);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return std::string(stamp) + "_" + std::filesystem::path(map).stem().string() + ".replay";
}

void keepNewestReplays(const std::filesystem::path& folder, int keep)
{
    std::error_code ec;
    std::vector<std::filesystem::path> replays;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".replay") replays.push_back(entry.path());
    }
    std::sort(replays.begin(), replays.end());
    for (std::size_t i = 0; i + static_cast<std::size_t>(std::max(keep, 0)) < replays.size(); ++i) std::filesystem::remove(replays[i], ec);
}

GameRecording::GameRecording(Form3& screen) : screen_(screen), tick_(screen.Timer1.onTimer)
{
    screen_.Timer1.onTimer = [this] {
        followBattle();
        inTick_ = true;
        if (tick_) tick_();
        inTick_ = false;
        if (recorder_) recorder_->ticked();
        // The assistant's orders of this tick were given after its rules ran: they come
        // before the next one.
        for (const std::string& order : ordersOfTick_) record(order);
        ordersOfTick_.clear();
    };
    screen_.onInput = [this](const forms::Form::Input& in) { input(in); };
    screen_.assistant.onOrder = [this](const std::string& order) {
        if (inTick_) {
            ordersOfTick_.push_back(order);
        } else {
            record(order);
        }
    };
}

GameRecording::~GameRecording()
{
    screen_.Timer1.onTimer = tick_;
    screen_.onInput = nullptr;
    screen_.assistant.onOrder = nullptr;
    end();
}

GameRecording::Start GameRecording::startNow() const
{
    return {screen_.files.loads, screen_.battle.Mission, screen_.battle.CurrentFile};
}

// A battle the rules run: not the editor, not the picker before the first map.
bool GameRecording::recordable() const
{
    return screen_.battle.EditorMode != FlagOn && !screen_.files.choosingFirstMap && !screen_.battle.CurrentFile.empty();
}

void GameRecording::followBattle()
{
    if (!recordable()) {
        end();
        return;
    }
    const Start now = startNow();
    if (recorder_ && now == recorded_) return;
    end();
    begin();
    recorded_ = now;
}

void GameRecording::begin()
{
    const Battle& b = screen_.battle;
    // The game's numbers come from one sequence from here on, so that the replay draws them again.
    Random& random = screen_.rules.random;
    if (!random.isFixed()) random.fixSeed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const Program& program = screen_.program();
    const ReplayHeader h = replayHeader(b, b.Mission != 255 ? ReplayMode::Campaign : ReplayMode::Single, program.globals.Difficulty,
                                        roundToInt(program.screenWidth / 15), roundToInt(program.screenHeight / 15), random.state());
    std::error_code ec;
    std::filesystem::create_directories(ReplayFolder, ec);
    keepNewestReplays(ReplayFolder, MaxKeptReplays - 1);
    // A second battle begun within the same second takes a number after the map's name.
    const std::string name = replayFileName(std::chrono::system_clock::now(), b.CurrentFile);
    std::filesystem::path file = ReplayFolder / name;
    for (int n = 2; std::filesystem::exists(file, ec); ++n) file = ReplayFolder / (file.stem().string().substr(0, name.size() - 7) + "-" + std::to_string(n) + ".replay");
    file_.open(file, std::ios::binary | std::ios::trunc);
    // A folder the game cannot write: the battle goes on unrecorded.
    if (file_) recorder_.emplace(file_, h, b);
}

void GameRecording::end()
{
    if (recorder_) recorder_->finish();
    recorder_.reset();
    if (file_.is_open()) file_.close();
    pressed_ = 0;
}

void GameRecording::record(const std::string& line)
{
    if (recorder_) recorder_->input(line);
}

// The cell an element of the pool shows, as a right release takes it; "" off the map.
std::string GameRecording::cell(int element) const
{
    const Battle& b = screen_.battle;
    const Sprite& s = b.ta[element];
    const long long x = static_cast<long long>(roundHalfEven((s.x + double(b.ViewX)) / CellSize));
    const long long y = static_cast<long long>(roundHalfEven((s.y + double(b.ViewY)) / CellSize));
    if (!Grid<Byte>::inside(x, y)) return {};
    return std::to_string(x) + " " + std::to_string(y);
}

void GameRecording::mapPress(int element, forms::MouseButton button)
{
    followBattle();
    pressed_ = 0;
    const std::string at = cell(element);
    if (at.empty()) return;
    // A press whose release does nothing (the middle button, a left press that launched
    // missiles) is whole at once.
    if (button == forms::MouseButton::Middle) return record("press " + at + " middle");
    if (button == forms::MouseButton::Left && screen_.battle.MissileAiming != 0) return record("press " + at + " left");
    pressed_ = element;
    button_ = button;
}

void GameRecording::mapRelease(int dropElement)
{
    const int pressed = pressed_;
    pressed_ = 0;
    if (pressed == 0) return;
    const std::string from = cell(pressed);
    if (button_ == forms::MouseButton::Right) return record("press " + from + " right");
    const std::string to = cell(dropElement);
    if (dropElement == 0 || to.empty()) return;
    record(dropElement == pressed ? "press " + from + " left" : "select " + from + " " + to);
}

void GameRecording::input(const forms::Form::Input& in)
{
    using Kind = forms::Form::Input::Kind;
    // The file panel's load ends the battle as it stands; the loaded one is recorded anew.
    if (in.kind == Kind::Click && in.control == &screen_.files.Load) return end();
    followBattle();
    switch (in.kind) {
    case Kind::Click:
    case Kind::MouseDown:
        // A press on a picture box that begins a drag is told again by its drop.
        if (in.kind == Kind::MouseDown && in.control->index() >= 0 && in.control->onDragDrop) return;
        return record("click " + controlName(*in.control));
    case Kind::DragDrop:
        if (in.control->name() != in.target->name()) return;
        return record("drag " + in.control->name() + " " + std::to_string(in.control->index()) + " " + std::to_string(in.target->index()));
    case Kind::KeyDown:
        if (const std::string name = keyName(in.code, in.shift); !name.empty()) record("key " + name);
        return;
    case Kind::KeyPress:
        // Blanks and "#" cannot stand in a script's typed text.
        if (in.code > ' ' && in.code != '#') record("type " + toUtf8(static_cast<char32_t>(in.code)));
        return;
    }
}

}  // namespace zorgant

#include "replay_watch.h"

#include <filesystem>

#include "../frontend/form1.h"
#include "../program/launch_record.h"
#include "../program/program.h"
#include "../games/form3.h"

namespace zorgant {

namespace {

// The watcher's own inputs: looking about, the battle's settings (the speed among them),
// and leaving the battle.
const char* const ViewControls[] = {"VLEVO", "VPRAVO", "VVERH", "Vniz"};
const char* const WatcherControls[] = {"Command11", "Hspeed", "gromkostmusic", "gromkostzvukov", "vizzv",
                                       "Command1",  "Yes",    "No",            "Command7"};
constexpr int ViewKeys[] = {37, 38, 39, 40, 'W', 'A', 'S', 'D'};
constexpr int WatcherKeys[] = {27, 112, 116};  // Esc, F1 (help), F5 (the battle's settings)
// Inputs of a recording that take the player off the battle screen: the watcher stays.
const char* const LeavingLines[] = {"click Yes", "click Command7"};

std::string stoppedText(const std::string& why) { return "Запись боя не совпала с игрой и остановлена (" + why + ")."; }

template <typename List, typename Item>
bool among(const List& list, const Item& item)
{
    for (const auto& i : list) {
        if (item == i) return true;
    }
    return false;
}

}  // namespace

ReplayWatch::ReplayWatch(Form3& screen, std::unique_ptr<ReplayPlayer> player)
    : screen_(screen), player_(std::move(player)), inputs_(screen, [this] { tickOnce(); }), tick_(screen.Timer1.onTimer)
{
    screen_.Timer1.onTimer = [this] { timer(); };
    guardControls();
    guardKeys();
    try {
        giveDue();
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

ReplayWatch::~ReplayWatch()
{
    screen_.Timer1.onTimer = tick_;
    for (const auto& restore : restore_) restore();
}

void ReplayWatch::refuse() { screen_.SOOBSHlbl.caption = WatchingOnlyText; }

void ReplayWatch::timer()
{
    if (over_) return;
    try {
        // The recorded player's next input lands on the view they had.
        if (recordedView_ && player_->inputsLeft() && player_->nextTick() == ticks_ + 1) followRecorded();
        tickOnce();
        const bool ended = !screen_.Timer1.enabled && screen_.endPanel.Picture5.visible;
        if (ended && ticks_ < player_->nextTick()) player_->stoppedShort(ticks_);
        giveDue();
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

// One tick as the battle's timer runs it, compared with the recording.
void ReplayWatch::tickOnce()
{
    if (!screen_.Timer1.enabled) return;
    const Battle& b = screen_.battle;
    const View before{b.ViewX, b.ViewY};
    if (tick_) tick_();
    ticks_ += 1;
    // A view the battle moved itself (its first tick, a next mission) is everyone's.
    if (b.ViewX != before.x || b.ViewY != before.y) recordedView_.reset();
    player_->compare(ticks_, recordedHash());
}

void ReplayWatch::giveDue()
{
    while (player_->giveDue(ticks_, [this](const std::string& line) { give(line); })) {
    }
    if (!player_->inputsLeft() && ticks_ >= player_->endTick()) reachEnd();
}

void ReplayWatch::give(const std::string& line)
{
    if (leaving_ || among(LeavingLines, line)) {
        leaving_ = true;
        return;
    }
    if (recordedView_) followRecorded();
    acting_ = true;
    try {
        const ScriptLine l(line);
        if (!inputs_.run(l)) throw ScriptLineError("unknown script line: " + line);
    } catch (...) {
        acting_ = false;
        throw;
    }
    acting_ = false;
}

void ReplayWatch::reachEnd()
{
    player_->finish(ticks_, recordedHash());
    over_ = true;
    // A battle decided rests on its end panel; one that goes on stands still.
    if (!screen_.endPanel.Picture5.visible) screen_.SOOBSHlbl.caption = ReplayOverText;
}

void ReplayWatch::fail(const std::string& message)
{
    over_ = true;
    screen_.program().showDialog(DialogError, stoppedText(message));
}

// The battle's hash as the recorded player's view would give it.
std::uint64_t ReplayWatch::recordedHash()
{
    Battle& b = screen_.battle;
    if (!recordedView_) return battleHash(b);
    const View own{b.ViewX, b.ViewY};
    b.ViewX = recordedView_->x;
    b.ViewY = recordedView_->y;
    const std::uint64_t hash = battleHash(b);
    b.ViewX = own.x;
    b.ViewY = own.y;
    return hash;
}

// Back to the recorded player's view; the battle draws it at its next tick.
void ReplayWatch::followRecorded()
{
    Battle& b = screen_.battle;
    b.ViewX = recordedView_->x;
    b.ViewY = recordedView_->y;
    recordedView_.reset();
    screen_.rules.sdvig();
}

// A move of the watcher's own view: the recorded one is kept aside.
std::function<void()> ReplayWatch::looking(std::function<void()> move)
{
    return [this, move] {
        if (!acting_ && !recordedView_) recordedView_ = View{screen_.battle.ViewX, screen_.battle.ViewY};
        move();
    };
}

template <typename... Args>
void ReplayWatch::guard(std::function<void(Args...)>& handler, std::function<bool(Args...)> watcherMay)
{
    if (!handler) return;
    std::function<void(Args...)> original = handler;
    handler = [this, original, watcherMay](Args... args) {
        if (!acting_ && !watcherMay(args...)) return refuse();
        // A handler that leaves the battle screen ends the watch, and this wrapper with it.
        const std::function<void(Args...)> call = original;
        call(args...);
    };
    restore_.push_back([&handler, original] { handler = original; });
}

void ReplayWatch::guardControls()
{
    const std::function<bool()> never = [] { return false; };
    for (forms::Control* c : screen_.controls()) {
        const std::string& name = c->name();
        if (among(ViewControls, name)) {
            if (auto* button = dynamic_cast<forms::CommandButton*>(c)) {
                const auto original = button->onClick;
                button->onClick = looking(original);
                restore_.push_back([button, original] { button->onClick = original; });
            }
            continue;
        }
        const bool watcherMay = among(WatcherControls, name);
        const std::function<bool()> may = [watcherMay] { return watcherMay; };
        if (auto* button = dynamic_cast<forms::CommandButton*>(c)) guard(button->onClick, may);
        if (auto* label = dynamic_cast<forms::Label*>(c)) guard(label->onClick, may);
        if (auto* box = dynamic_cast<forms::CheckBox*>(c)) guard(box->onClick, may);
        if (auto* bar = dynamic_cast<forms::ScrollBar*>(c)) guard(bar->onChange, may);
        guard(c->onDragDrop, std::function<bool(forms::Control&, double, double)>([](forms::Control&, double, double) { return false; }));
        if (name == "KARTA" && c->onMouseDown) {
            // The minimap's left press moves the view.
            const auto original = c->onMouseDown;
            c->onMouseDown = [this, original](forms::MouseButton button, int shift, double x, double y) {
                if (acting_) return original(button, shift, x, y);
                if (button != forms::MouseButton::Left) return refuse();
                looking([&] { original(button, shift, x, y); })();
            };
            restore_.push_back([c, original] { c->onMouseDown = original; });
            continue;
        }
        guard(c->onMouseDown, std::function<bool(forms::MouseButton, int, double, double)>(
                                  [watcherMay](forms::MouseButton, int, double, double) { return watcherMay; }));
    }
}

void ReplayWatch::guardKeys()
{
    std::function<void(int, int)>& keys = screen_.onKeyDown;
    const std::function<void(int, int)> original = keys;
    keys = [this, original](int code, int shift) {
        if (acting_ || among(WatcherKeys, code)) return original(code, shift);
        if (among(ViewKeys, code) && shift == 0) return looking([&] { original(code, shift); })();
        refuse();
    };
    restore_.push_back([&keys, original] { keys = original; });
    // The console's typing is off with the console.
    guard(screen_.onKeyPress, std::function<bool(char32_t)>([](char32_t) { return false; }));
}

std::unique_ptr<ReplayWatch> watchReplay(Program& program, const std::string& file)
{
    const std::string name = std::filesystem::path(file).filename().string();
    std::unique_ptr<ReplayPlayer> player;
    try {
        player = std::make_unique<ReplayPlayer>(readReplayFile(file));
    } catch (const std::exception& e) {
        program.showDialog(DialogError, "Запись боя \"" + name + "\" не читается (" + e.what() + ").");
        return nullptr;
    }
    const ReplayHeader& h = player->header();
    // The battle starts as the recorded one did: its launch settings handed over in memory
    // (the player's own in the folder stay as they are), played classic as the simulator
    // plays it, on a screen of the recorded size, which sets the battle's view.
    LaunchRecord launch = withMenuDefaults({});
    launch.Mode = player->campaign() ? ModeCampaign : ModeSingleGame;
    launch.Faction = static_cast<std::int16_t>(h.faction);
    launch.UfosEnabled = static_cast<std::uint8_t>(h.ufos);
    launch.ClassicControls = 1;
    program.globals.Difficulty = static_cast<std::uint8_t>(h.difficulty);
    program.screenWidth = h.screenWidth * 15.0;
    program.screenHeight = h.screenHeight * 15.0;
    program.handedLaunch = Program::HandedLaunch{launch, h.player};
    Form3& screen = program.screen<Form3>();
    screen.show();
    program.handedLaunch.reset();
    program.screen<Form1>().hide();
    try {
        if (player->campaign()) {
            startCampaignAt(screen, h.mission);
        } else {
            program.globals.DialogMessage.clear();
            // A start the file panel refuses has shown its own message.
            if (!screen.files.loadFile(player->writeStartFile())) {
                screen.exitQuestion.Yes_Click();
                return nullptr;
            }
        }
        player->restoreStart(screen, program.random);
        return std::make_unique<ReplayWatch>(screen, std::move(player));
    } catch (const ReplayDiverged& e) {
        program.showDialog(DialogError, stoppedText(e.what()));
    } catch (const std::exception& e) {
        program.showDialog(DialogError, "Запись боя \"" + name + "\" не читается (" + e.what() + ").");
    }
    // Back to the menu, as a map the command line names that does not load.
    screen.exitQuestion.Yes_Click();
    return nullptr;
}

}  // namespace zorgant

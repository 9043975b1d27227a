/*
 * Turns the command line into checked Options, then runs the battle screen headless: the Simulator
 * owns a Program with silent sound and a seeded Random, hands it a launch record in memory, shows
 * Form3, and starts a campaign or loads a file. Time moves only through tick, which calls the
 * screen's timer handler and then feeds the assist log, the listener and the watch stream. Script
 * lines go first to ScriptInputs and only then to the "tick" and "save" verbs handled here. dump
 * and dumpJson turn the battle tables into JSON.
 */
#include "simulator.h"
#include "assist_lines.h"

#include "replay_run.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "../../game/games/battlefield_file.h"
#include "../../game/games/form3.h"
#include "../../game/games/missions.h"
#include "../../game/program/launch_record.h"
#include "../../game/program/program.h"
#include "../../game/render/view_fit.h"
#include "../../game/shell/replay_player.h"
#include "../../game/shell/script_lines.h"
#include "../../platform/base/binary_record.h"
#include "../../platform/base/text_file.h"

namespace zorgant::sim {

namespace {

// A number of an option or a script line.
long long number(const std::string& text, const char* what)
{
    // Any bad number from an option or a script line surfaces as a UsageError, so it exits with
    // the usage code.
    try {
        return scriptNumber(text, what);
    } catch (const ScriptLineError& e) {
        throw UsageError(e.what());
    }
}

}  // namespace

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i past it, so a value is never read again
        // as an option; "--seed" given last throws here.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--load") {
            o.load = value();
        } else if (arg == "--campaign") {
            o.campaign = true;
        } else if (arg == "--editor") {
            o.editor = true;
        } else if (arg == "--difficulty") {
            o.difficulty = static_cast<int>(number(value(), "--difficulty"));
            if (o.difficulty < 0 || o.difficulty > 2) throw UsageError("--difficulty is 0, 1 or 2");
        } else if (arg == "--mission") {
            o.mission = static_cast<int>(number(value(), "--mission"));
            if (o.mission < 1 || o.mission > 6) throw UsageError("--mission is 1..6");
        } else if (arg == "--overview") {
            o.overview = value();
        } else if (arg == "--faction") {
            o.faction = static_cast<int>(number(value(), "--faction"));
            if (o.faction != 0 && o.faction != 1) throw UsageError("--faction is 0 or 1");
        } else if (arg == "--ufo") {
            o.ufo = static_cast<int>(number(value(), "--ufo"));
            if (o.ufo != 0 && o.ufo != 1) throw UsageError("--ufo is 0 or 1");
        } else if (arg == "--seed") {
            o.seed = static_cast<unsigned long long>(number(value(), "--seed"));
        } else if (arg == "--script") {
            o.script = value();
        } else if (arg == "--ticks") {
            o.ticks = number(value(), "--ticks");
        } else if (arg == "--every") {
            o.every = number(value(), "--every");
            if (o.every < 1) throw UsageError("--every is a number of ticks from 1");
        } else if (arg == "--save") {
            o.save = value();
        } else if (arg == "--record") {
            o.record = value();
        } else if (arg == "--replay") {
            o.replay = value();
        } else if (arg == "--dump") {
            o.dump = true;
        } else if (arg == "--screenshot") {
            o.screenshot = value();
        } else if (arg == "--size") {
            // Splits at the first 'x': "1920x1080" gives 1920 by 1080, while "1920" alone is
            // refused.
            const std::string size = value();
            const std::size_t x = size.find('x');
            if (x == std::string::npos) throw UsageError("--size is WxH");
            o.width = static_cast<int>(number(size.substr(0, x), "--size"));
            o.height = static_cast<int>(number(size.substr(x + 1), "--size"));
            if (o.width < 320 || o.height < 240 || o.width > 8192 || o.height > 8192) throw UsageError("--size is 320x240 to 8192x8192");
        } else if (arg == "--assist") {
            o.assist = true;
        } else if (arg == "--assist-log") {
            o.assistLog = value();
        } else {
            throw UsageError("unknown option: " + arg);
        }
    }
    // A replay is checked by checkReplayOptions alone and returned from there, so none of the
    // start rules below apply to it.
    if (!o.replay.empty()) return checkReplayOptions(o);
    if (o.campaign && !o.load.empty()) throw UsageError("--campaign and --load start different games");
    if (o.campaign && o.editor) throw UsageError("--campaign and --editor start different screens");
    // One of the three starts must be given; --editor may be combined with --load, but --campaign
    // with neither.
    if (!o.campaign && !o.editor && o.load.empty()) throw UsageError("--load FILE, --campaign or --editor is required");
    if (!o.assistLog.empty() && !o.assist) throw UsageError("--assist-log logs the orders of --assist");
    // Only a plain --load start, or --editor with --load, reaches the directory check.
    if (o.campaign || o.load.empty()) return o;
    // "a.map" passes, while "maps/a.map" or "./a.map" is refused, since each has a parent path.
    if (std::filesystem::path(o.load).has_parent_path()) {
        throw UsageError("--load names a file of the current directory, as the game's file panel does: " + o.load);
    }
    return o;
}

// sound and random are declared before program, which is built from both, so they exist by the
// time the Program is constructed.
struct Simulator::Impl {
    SilentSoundSystem sound{false};
    Random random;
    Program program{sound, random};
    Form3* form = nullptr;
    std::ostream* watch = nullptr;
    long long every = 0, ticksRun = 0;
    std::unique_ptr<AssistLog> log;
    // True only while Timer1_Timer runs, so a dialog shown then is credited to the tick in
    // progress.
    bool inTick = false;
    // Error dialogs are told on the error output until reportTo redirects them.
    RunReport report{std::cerr};
    Listener* listener = nullptr;
    std::unique_ptr<ScriptInputs> inputs;
};

Simulator::Simulator(const Options& options) : impl_(std::make_unique<Impl>())
{
    Impl& m = *impl_;
    // The seed is fixed before the screen is created, so everything the game draws from Random
    // follows from options.seed.
    m.random.fixSeed(options.seed);
    // The game's terminate hook does nothing here, so whatever the game asks of it leaves the
    // simulator running.
    m.program.terminate = [] {};
    // During the fifth tick ticksRun is still 4, so the message is reported as tick 5; outside a
    // tick it carries the last tick run.
    m.program.dialogShown = [&m](const std::string& message) { m.report.errorShown(m.ticksRun + (m.inTick ? 1 : 0), message); };
    adoptDisplay(m.program, options.width, options.height);
    m.program.globals.Difficulty = static_cast<std::uint8_t>(options.difficulty);
    // The campaign opens with the first mission, whichever one is played.
    for (const int mission : {0, options.mission - 1}) {
        // With --mission 1 both indices are 0 and the same file is checked twice; with --mission
        // 4, files 0 and 3 must both exist.
        if (options.campaign && !std::filesystem::is_regular_file(missionFile(mission))) throw UsageError("no such file: " + missionFile(mission));
    }
    {
        // The start is handed over in memory: the folder's launch record and name file
        // are the player's, and a simulator killed mid-run must leave them as they were.
        LaunchRecord r = withMenuDefaults({});
        r.Mode = options.campaign ? ModeCampaign : options.editor ? ModeEditor : ModeSingleGame;
        r.Faction = static_cast<std::int16_t>(options.faction);
        r.UfosEnabled = static_cast<std::uint8_t>(options.ufo);
        r.SoundOff = 1;
        // The simulator plays the game as its rules give it unless asked for more.
        r.ClassicControls = options.assist ? 0 : 1;
        // The launch record is set only while the screen is created and shown, and is cleared
        // right after.
        m.program.handedLaunch = Program::HandedLaunch{r, "ЗОТ - 1.1"};
        m.form = &m.program.screen<Form3>();
        m.form->show();
        m.program.handedLaunch.reset();
    }
    // ScriptInputs advances time through tick(1), so its ticks are counted and reach the log, the
    // listener and the watch like any other.
    m.inputs = std::make_unique<ScriptInputs>(*m.form, [this] { tick(1); });
    // The log is attached before the campaign starts or the file loads, so it sees the whole run.
    if (!options.assistLog.empty()) m.log = std::make_unique<AssistLog>(*m.form, options.assistLog);
    if (options.campaign) {
        startCampaign(options);
    } else if (!options.load.empty()) {
        loadFile(options);
    }
}

void Simulator::startCampaign(const Options& options) { startCampaignAt(screen(), options.mission); }

// Throws UsageError for a missing file or a refused load, and LoadError when the game itself
// showed a message.
void Simulator::loadFile(const Options& options)
{
    Form3& f = screen();
    if (!std::filesystem::is_regular_file(options.load)) throw UsageError("no such file: " + options.load);
    // Cleared first, so any message found afterwards came from this load.
    impl_->program.globals.DialogMessage.clear();
    const bool loaded = f.files.loadFile(options.load);
    // A file the game cannot load: the game's own message, exit code 1.
    if (!impl_->program.globals.DialogMessage.empty()) throw LoadError(impl_->program.globals.DialogMessage);
    if (!loaded) throw UsageError("the file panel could not load " + options.load);
}

Simulator::~Simulator() = default;

Form3& Simulator::screen() { return *impl_->form; }

Random& Simulator::random() { return impl_->random; }

long long Simulator::ticksRun() const { return impl_->ticksRun; }

void Simulator::listen(Listener* listener) { impl_->listener = listener; }

// Runs up to n ticks and stops early once the game turns Timer1 off; the result can be less than
// n.
long long Simulator::tick(long long n)
{
    Form3& f = screen();
    Impl& m = *impl_;
    long long done = 0;
    for (; done < n && f.Timer1.enabled; ++done) {
        m.inTick = true;
        f.Timer1_Timer();
        m.inTick = false;
        m.ticksRun += 1;
        if (m.log) m.log->ticked();
        if (m.listener) m.listener->ticked();
        // With every 100, lines are printed after ticks 100, 200 and so on; every is set together
        // with watch in watchOn.
        if (m.watch && m.ticksRun % m.every == 0) *m.watch << watchLine().dump() << "\n" << std::flush;
    }
    // Only a run cut short with the end panel showing is reported: tick(500) stopping after 320
    // ticks tells the panel's caption.
    if (done < n && f.endPanel.Picture5.visible) m.report.battleEnded(m.ticksRun, n, done, f.endPanel.Label4.caption);
    return done;
}

const std::vector<ShownError>& Simulator::errorsShown() const { return impl_->report.errors(); }

void Simulator::reportTo(std::ostream& out) { impl_->report.reportTo(out); }

void Simulator::watchOn(std::ostream& out, long long every)
{
    impl_->watch = &out;
    impl_->every = every;
}

// Counts the living units in each side's rows of the unit table and the standing buildings of that
// side, summing their stocks in the order aluminium, energy, X11.
nlohmann::ordered_json Simulator::watchLine() const
{
    const Battle& b = impl_->form->battle;
    nlohmann::ordered_json line;
    line["tick"] = impl_->ticksRun;
    line["tickCount"] = int(b.TickCount);
    line["enemyBuildStage"] = int(b.EnemyBuildStage);
    line["enemyUnitsAlive"] = int(b.EnemyUnitsAlive);
    line["enemyWorkersAlive"] = int(b.EnemyWorkersAlive);
    for (const int side : {SidePlayer, SideEnemy}) {
        int units = 0, buildings = 0;
        long long stock[3] = {};
        // Player units are rows 0 to LastPlayerRow, the opponent's FirstEnemyRow to LastUnitRow.
        for (int r = side == SidePlayer ? 0 : FirstEnemyRow; r <= (side == SidePlayer ? LastPlayerRow : LastUnitRow); ++r) {
            if (b.UnitTable[r].HP > 0) ++units;
        }
        // Building rows start at 1, as in dump.
        for (int r = 1; r <= LastBuildingRow; ++r) {
            const BuildingRow& k = b.BuildingTable[r];
            if (!k.standing() || k.Side != side) continue;
            ++buildings;
            stock[0] += k.Aluminium;
            stock[1] += k.Energy;
            stock[2] += k.X11;
        }
        line[side == SidePlayer ? "player" : "enemy"] = {{"units", units}, {"buildings", buildings}, {"stock", {stock[0], stock[1], stock[2]}}};
    }
    return line;
}

// Brackets the line in the assist log, so orders the assistant gives while it runs are logged with
// that line.
void Simulator::runLine(const std::string& text)
{
    AssistLog* log = impl_->log.get();
    if (log) log->beginLine(text);
    runLineNow(text);
    if (log) log->endLine();
}

void Simulator::runLineNow(const std::string& text)
{
    const ScriptLine line(text);
    if (line.blank()) return;
    const std::string& verb = line.verb();
    // Every line but "tick" and "save" goes to the listener before it runs, even one that then
    // fails; ticks reach it through ticked instead.
    if (impl_->listener && verb != "tick" && verb != "save") impl_->listener->input(line.line);
    try {
        // ScriptInputs takes its own verbs first; only lines it does not handle fall through to
        // "tick" and "save".
        if (impl_->inputs->run(line)) return;
        if (verb == "tick" || verb == "save") {
            // "tick 50" has two words and passes; "tick" or "tick 5 6" is refused.
            if (line.words.size() != 2) throw UsageError("\"" + verb + "\" takes 1 values: " + text);
        }
        if (verb == "tick") {
            tick(number(line.words[1], "tick"));
        } else if (verb == "save") {
            save(line.words[1]);
        } else {
            throw UsageError("unknown script line: " + text);
        }
    } catch (const ScriptLineError& e) {
        throw UsageError(e.what());
    }
}

void Simulator::runScript(std::istream& script)
{
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            runLine(line);
        } catch (const UsageError& e) {
            throw UsageError("script line " + std::to_string(number) + ": " + e.what());
        }
    }
}

void Simulator::save(const std::string& file)
{
    const std::string map = ".map";
    // Only a name ending in ".map" (case-sensitive) and longer than the suffix goes to the file
    // panel, so ".map" alone is written as a saved game.
    if (file.size() > map.size() && file.compare(file.size() - map.size(), map.size(), map) == 0) {
        if (!screen().files.storeMap(file)) throw std::runtime_error("the file panel could not store " + file);
        return;
    }
    // Every other name is written as a saved game image of the current battle.
    BinaryRecord image = BinaryRecord::open(file);
    writeBattlefield(screen().battle, image, BattlefieldVariant::SavedGame);
    image.save();
}

// The dump: built as JSON values, printed with one unit, building or item to a line and
// ", " / ": " between members, so that a line can be read (and grepped) by itself.
namespace {

// Objects print inline with ", " and ": "; keys are dumped through nlohmann::json so they come out
// quoted and escaped.
void printJson(std::ostream& out, const nlohmann::ordered_json& v, int depth)
{
    if (v.is_object()) {
        out << '{';
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            out << (first ? "" : ", ") << nlohmann::json(key).dump() << ": ";
            printJson(out, value, depth + 1);
            first = false;
        }
        out << '}';
    } else if (v.is_array()) {
        // The top level's lists (units, buildings, items) take a line an element.
        const bool lines = depth == 1 && !v.empty() && v.front().is_object();
        out << '[';
        bool first = true;
        for (const auto& value : v) {
            out << (first ? "" : ",") << (lines ? "\n    " : first ? "" : " ");
            printJson(out, value, depth + 1);
            first = false;
        }
        out << (lines ? "\n  ]" : "]");
    } else {
        out << v.dump();
    }
}

}  // namespace

// Units with HP 0 or less, buildings that are not standing and ground cells with item code 0 are
// left out, so the lists hold only what is present.
nlohmann::ordered_json Simulator::dump() const
{
    const Form3& f = *impl_->form;
    const Battle& b = f.battle;
    nlohmann::ordered_json d;
    d["tickCount"] = int(b.TickCount);
    d["cycleTick"] = int(b.CycleTick);
    d["mission"] = int(b.Mission);
    d["levelPassed"] = int(b.LevelPassed);
    d["timer"] = f.Timer1.enabled;
    // Empty unless the end panel is shown, so a non-empty value means the battle has ended.
    d["endPanel"] = f.endPanel.Picture5.visible ? f.endPanel.Label4.caption : std::string();
    d["message"] = f.SOOBSHlbl.caption;
    d["placeCode"] = int(b.PlaceCode);
    d["enemyProdTurn"] = int(b.EnemyProdTurn);
    d["enemyBuildStage"] = int(b.EnemyBuildStage);
    d["enemyUnitsAlive"] = int(b.EnemyUnitsAlive);
    d["enemyWorkersAlive"] = int(b.EnemyWorkersAlive);
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (int r = 0; r <= LastUnitRow; ++r) {
        const UnitRow& u = b.UnitTable[r];
        if (u.HP <= 0) continue;
        const GearRow& g = b.UnitGear[r];
        units.push_back({{"row", r},
                         {"side", r <= LastPlayerRow ? "player" : "enemy"},
                         {"kind", int(u.Kind)},
                         {"hp", int(u.HP)},
                         {"x", int(u.X)},
                         {"y", int(u.Y)},
                         {"cell", {Battle::cellOf(u.X), Battle::cellOf(u.Y)}},
                         {"dest", {int(u.DestX), int(u.DestY)}},
                         {"dir", int(u.Dir)},
                         {"stance", int(u.Stance)},
                         {"target", int(u.Target)},
                         {"weapon", {int(g.WeaponKind), int(g.WeaponCharge)}},
                         {"cargo", int(u.Cargo)},
                         {"cargoKind", int(u.CargoKind)},
                         {"homeBuilding", int(u.HomeBuilding)},
                         {"gatherX", int(u.GatherX)},
                         {"gatherY", int(u.GatherY)},
                         {"selected", int(u.SelSlot)}});
    }
    d["units"] = units;
    nlohmann::ordered_json buildings = nlohmann::ordered_json::array();
    for (int r = 1; r <= LastBuildingRow; ++r) {
        const BuildingRow& bl = b.BuildingTable[r];
        if (!bl.standing()) continue;
        buildings.push_back({{"row", r},
                             {"kind", int(bl.Kind)},
                             {"side", int(bl.Side)},
                             {"hp", int(bl.HP)},
                             {"cell", {int(bl.X), int(bl.Y)}},
                             {"stock", {int(bl.Aluminium), int(bl.Energy), int(bl.X11)}},
                             {"workTimer", int(bl.WorkTimer)},
                             {"product", int(bl.Product)},
                             {"buildTimer", int(bl.BuildTimer)}});
    }
    d["buildings"] = buildings;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int y = 0; y <= LastCell; ++y) {
        for (int x = 0; x <= LastCell; ++x) {
            const int kind = b.GroundItemGrid[ItemCode](x, y);
            if (kind != 0) items.push_back({{"cell", {x, y}}, {"kind", kind}, {"charge", int(b.GroundItemGrid[ItemCharge](x, y))}});
        }
    }
    d["items"] = items;
    return d;
}

// Top-level members go one to a line, indented two spaces, and each value is printed at depth 1 so
// the unit, building and item lists break per element.
void Simulator::dumpJson(std::ostream& out) const
{
    const nlohmann::ordered_json d = dump();
    out << "{";
    bool first = true;
    for (const auto& [key, value] : d.items()) {
        out << (first ? "\n  " : ",\n  ") << nlohmann::json(key).dump() << ": ";
        printJson(out, value, 1);
        first = false;
    }
    out << "\n}\n";
}

}  // namespace zorgant::sim

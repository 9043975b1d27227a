#pragma once
// The headless simulator: the battle screen started as a single game with the launch
// record's defaults, a map or saved game loaded as the file panel loads it, and the
// battle run by the game's own handlers, from a script or for a number of ticks.
//
//   zorgant-sim --load FILE.map|FILE.sav [--faction 0|1] [--ufo 0|1] [--seed N]
//               [--script FILE] [--ticks N] [--every N] [--save OUT.sav] [--dump]
//               [--screenshot FILE.png [--size WxH]] [--overview FILE.png]
//   zorgant-sim --campaign [--difficulty 0|1|2] [--mission N] [--faction 0|1] ...
//   zorgant-sim --editor [--load FILE.map] [--faction 0|1] ...
//   [--assist [--assist-log FILE]]  with any of them: the player's assistant of orders
//   zorgant-sim --replay FILE.replay [--dump] [--save OUT.sav] [--screenshot FILE.png ...]
//
// --record FILE keeps the run from the start of its battle as a replay (replay_run.h);
// --replay runs one again and checks it.
//
// --campaign starts the battle screen as the menu's "Новая игра" does: the first mission
// loaded under the story panel, the timer stopped until a script clicks Command6.
// --mission N starts at mission N (1..6) as if the missions before it had been won with
// the leader machine alone surviving. --editor starts the battle screen as the menu's
// "Редактор" does: a blank world with the editor panel, whose tools a script clicks and
// lays with "press"; --load then opens a map in it. --overview paints the whole map, a few pixels a
// cell, with no fog: for judging a map's design. --every N prints a line of JSON every N
// ticks run (by the script or by --ticks): the tick counters, the opponent's building
// stage and its living machines and workers, and each side's machines and summed stocks,
// for watching a long battle.
//
// Script lines, in order: "tick N", "select X1 Y1 X2 Y2", "order X Y",
// "press X Y [left|right|middle]", "click NAME [INDEX]" (a button, a label with a click
// handler, a check box, or a picture box pressed with the left button), "drag NAME FROM
// TO" (elements of a control array), "key NAME", "type TEXT", "save FILE"; "#" starts a
// comment. "save" (and --save) stores a FILE.map through the file panel, as the editor's
// map store does (numbering the machines afresh in the editor), and anything else as a
// saved game. Every message of the error dialog goes to the error output as
// "tick N: MESSAGE" (exit code 3 once everything asked for is done), and so does the end
// of a battle decided before the ticks asked for had run. "type" delivers the characters of TEXT (UTF-8 in the script) one by one to the
// screen's typed-character handler, in the game's code page.
#include <iosfwd>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "run_report.h"

namespace zorgant {
class Form3;
class Random;
}

namespace zorgant::sim {

// A script line or an option the simulator does not understand (exit code 2).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file the game's file panel does not load (exit code 1): the game's own message.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string load;
    bool campaign = false;
    bool editor = false;
    int difficulty = 0;
    int mission = 1;
    int faction = 0;
    int ufo = 0;
    unsigned long long seed = 1;
    std::string script;
    long long ticks = 0;
    long long every = 0;
    std::string save;
    bool dump = false;
    std::string screenshot;
    int width = 1280, height = 1024;
    std::string overview;
    bool assist = false;     // the player's assistant of orders at work (see assist_lines.h)
    std::string assistLog;   // a script replaying the run, the assistant's orders in it
    std::string record;
    std::string replay;
};

Options parseOptions(int argc, char** argv);

class Simulator {
public:
    explicit Simulator(const Options& options);
    ~Simulator();

    // Ticks while the battle's timer would run; returns the ticks run. With --every, the
    // watch lines go to `watch` (standard output unless given).
    long long tick(long long n);
    void watchOn(std::ostream& out, long long every);
    nlohmann::ordered_json watchLine() const;
    // Runs one script line (raises UsageError for a line it does not understand).
    void runLine(const std::string& line);
    void runScript(std::istream& script);
    void save(const std::string& file);
    // The state the dump prints: scalars (the message line, PlaceCode, EnemyProdTurn,
    // EnemyBuildStage and the opponent's counts among them), the living units with their
    // loads and deposits, the standing buildings, the items on the ground.
    nlohmann::ordered_json dump() const;
    void dumpJson(std::ostream& out) const;
    // The messages of the error dialog so far (told on the error output unless redirected).
    const std::vector<ShownError>& errorsShown() const;
    void reportTo(std::ostream& out);

    Form3& screen();
    Random& random();
    long long ticksRun() const;

    // What a recording hears: each input line before it runs, and the end of each tick.
    struct Listener {
        virtual ~Listener() = default;
        virtual void input(const std::string& line) = 0;
        virtual void ticked() = 0;
    };
    void listen(Listener* listener);

private:
    void runLineNow(const std::string& line);
    void startCampaign(const Options& options);
    void loadFile(const Options& options);
    bool cellShown(int x, int y) const;
    void showCells(int x1, int y1, int x2, int y2);
    int elementOfCell(int x, int y) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A screenshot needs the game's pictures in the current directory: without them it
// stops (std::runtime_error) and names the folder it looked for.
void requirePictures();
// Paints the battle screen at the options' size into options.screenshot (a PNG file).
int screenshot(Simulator& simulator, const Options& options);
// Paints the whole map into options.overview (a PNG file).
int overview(Simulator& simulator, const Options& options);

}  // namespace zorgant::sim

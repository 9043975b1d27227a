// zorgant-sim: runs the battle's rules without a window (see simulator.h). Exit codes: 0,
// 1 a file it cannot load, 2 an option or script line it does not understand, 3 the
// error dialog came up during the run, 4 a replay that parted from its recording.
#include <fstream>
#include <iostream>
#include <optional>

#include "replay_run.h"
#include "simulator.h"

int main(int argc, char** argv)
{
    using namespace zorgant::sim;
    try {
        const Options parsed = parseOptions(argc, argv);
        if (!parsed.screenshot.empty()) requirePictures();
        std::optional<Replaying> replaying;
        if (!parsed.replay.empty()) replaying.emplace(parsed);
        const Options& options = replaying ? replaying->options() : parsed;
        Simulator simulator(options);
        if (options.every > 0) simulator.watchOn(std::cout, options.every);
        if (replaying) replaying->run(simulator);
        std::optional<Recording> recording;
        if (!options.record.empty()) recording.emplace(simulator, options);
        if (!options.script.empty()) {
            std::ifstream script(options.script);
            if (!script) throw UsageError("cannot read the script " + options.script);
            simulator.runScript(script);
        }
        simulator.tick(options.ticks);
        if (recording) recording->finish();
        if (!options.save.empty()) simulator.save(options.save);
        if (options.dump) simulator.dumpJson(std::cout);
        if (!options.overview.empty() && overview(simulator, options) != 0) return 1;
        if (!options.screenshot.empty() && screenshot(simulator, options) != 0) return 1;
        // The error dialog came up during the run (each message is on the error output).
        if (!simulator.errorsShown().empty()) return 3;
    } catch (const Diverged& e) {
        std::cerr << "zorgant-sim: " << e.what() << "\n";
        return 4;
    } catch (const UsageError& e) {
        std::cerr << "zorgant-sim: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "zorgant-sim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

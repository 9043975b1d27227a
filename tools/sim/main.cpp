// zorgant-sim: runs the battle's rules without a window (see simulator.h). Exit codes: 0,
// 1 a file it cannot load, 2 an option or script line it does not understand, 3 the
// error dialog came up during the run.
#include <fstream>
#include <iostream>

#include "simulator.h"

int main(int argc, char** argv)
{
    using namespace zorgant::sim;
    try {
        const Options options = parseOptions(argc, argv);
        if (!options.screenshot.empty()) requirePictures();
        Simulator simulator(options);
        if (options.every > 0) simulator.watchOn(std::cout, options.every);
        if (!options.script.empty()) {
            std::ifstream script(options.script);
            if (!script) throw UsageError("cannot read the script " + options.script);
            simulator.runScript(script);
        }
        simulator.tick(options.ticks);
        if (!options.save.empty()) simulator.save(options.save);
        if (options.dump) simulator.dumpJson(std::cout);
        if (!options.overview.empty() && overview(simulator, options) != 0) return 1;
        if (!options.screenshot.empty() && screenshot(simulator, options) != 0) return 1;
        // The error dialog came up during the run (each message is on the error output).
        if (!simulator.errorsShown().empty()) return 3;
    } catch (const UsageError& e) {
        std::cerr << "zorgant-sim: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "zorgant-sim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

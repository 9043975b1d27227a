/*
 * Keeps each error shown with its tick and writes it to the report stream at once; the end of a
 * decided battle is written only the first time it is told.
 */
#include "run_report.h"

#include <ostream>

namespace zorgant::sim {

void RunReport::errorShown(long long tick, const std::string& message)
{
    errors_.push_back({tick, message});
    *out_ << "tick " << tick << ": " << message << "\n" << std::flush;
}

void RunReport::battleEnded(long long tick, long long asked, long long run, const std::string& endPanel)
{
    if (endTold_) return;
    endTold_ = true;
    *out_ << "tick " << tick << ": the battle ended (\"" << endPanel << "\"); " << asked - run << " of the " << asked
          << " ticks asked for were not run\n"
          << std::flush;
}

}  // namespace zorgant::sim

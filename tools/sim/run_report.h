#pragma once
// What went wrong in a simulator run, told on the error output as it happens: every
// message the error dialog shows, with the tick it came in, and a battle that was decided
// before the ticks asked for had run.
#include <iosfwd>
#include <string>
#include <vector>

namespace zorgant::sim {

struct ShownError {
    long long tick;  // the ticks run when it was shown, the one running included
    std::string message;
};

class RunReport {
public:
    explicit RunReport(std::ostream& out) : out_(&out) {}
    void reportTo(std::ostream& out) { out_ = &out; }

    void errorShown(long long tick, const std::string& message);
    // A run of ticks stopped short of `asked` by a decided battle: said once a run.
    void battleEnded(long long tick, long long asked, long long run, const std::string& endPanel);

    const std::vector<ShownError>& errors() const { return errors_; }

private:
    std::ostream* out_;
    std::vector<ShownError> errors_;
    bool endTold_ = false;
};

}  // namespace zorgant::sim

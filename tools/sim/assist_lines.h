#pragma once
// The simulator and the player's assistant: the log of a run under it, a script that
// replays the run without it (the assistant's lines are in game/shell/script_lines.h).
//
// With --assist-log FILE the simulator writes every script line it runs, the ticks split
// where the assistant gave an order and its orders as "send" lines between them, so that
// the file run without --assist gives the same battle.
#include <fstream>
#include <string>
#include <vector>

namespace zorgant {
class Form3;
}

namespace zorgant::sim {

class AssistLog {
public:
    AssistLog(Form3& f, const std::string& file);
    ~AssistLog();
    AssistLog(const AssistLog&) = delete;
    AssistLog& operator=(const AssistLog&) = delete;

    // Around every script line: the ticks a line other than "tick" runs itself (a view
    // moved to show its cells) are its own, and the orders given meanwhile follow it.
    void beginLine(const std::string& line);
    void endLine();
    // After each tick run.
    void ticked();

private:
    void flushTicks();
    void writeOrders();

    Form3& form_;
    std::ofstream out_;
    std::vector<std::string> orders_;
    long long ticks_ = 0;
    bool inLine_ = false;
};

}  // namespace zorgant::sim

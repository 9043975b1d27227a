#pragma once
// The simulator and the player's assistant: the script lines that reach it and the log
// of a run under it, a script that replays the run without it.
//
//   group N              Ctrl+N: the selection kept as group N (1..9)
//   recall N             N: group N selected again (a second time: the view goes there)
//   send X Y ROW...      the assistant's own order: a right click on cell X, Y given to
//                        the machines of the rows, the player's selection kept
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

// Runs a line of the assistant's; false when the line is none of them.
bool runAssistLine(Form3& f, const std::vector<std::string>& words);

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

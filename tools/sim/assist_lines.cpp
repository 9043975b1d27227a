// The log of a run under the player's assistant, a script that replays its orders.
#include "assist_lines.h"

#include "../../game/games/form3.h"

namespace zorgant::sim {

AssistLog::AssistLog(Form3& f, const std::string& file) : form_(f), out_(file)
{
    if (!out_) throw std::runtime_error("cannot write " + file);
    form_.assistant.journal = &orders_;
}

AssistLog::~AssistLog()
{
    flushTicks();
    form_.assistant.journal = nullptr;
}

void AssistLog::flushTicks()
{
    if (ticks_ > 0) out_ << "tick " << ticks_ << "\n";
    ticks_ = 0;
}

void AssistLog::writeOrders()
{
    for (const std::string& order : orders_) out_ << order << "\n";
    orders_.clear();
}

void AssistLog::beginLine(const std::string& text)
{
    const std::string line = text.substr(0, text.find('#'));
    const std::string verb = line.substr(0, line.find_first_of(" \t"));
    const bool blank = line.find_first_not_of(" \t\r") == std::string::npos;
    inLine_ = !blank && verb != "tick";
    if (!inLine_) return;
    flushTicks();
    // The assistant's own orders are written as it gives them.
    if (verb != "send") out_ << line << "\n";
}

void AssistLog::endLine()
{
    inLine_ = false;
    writeOrders();
    out_ << std::flush;
}

void AssistLog::ticked()
{
    if (inLine_) return;
    ticks_ += 1;
    if (orders_.empty()) return;
    flushTicks();
    writeOrders();
}

}  // namespace zorgant::sim

// The simulator's lines for the player's assistant and the log that replays its orders.
#include "assist_lines.h"

#include "../../game/games/form3.h"
#include "simulator.h"

namespace zorgant::sim {

namespace {

// Takes the whole word as a decimal int: trailing characters (as in "12x"), an empty or
// non-numeric word, or a value out of int range all end in the same UsageError naming the verb.
int whole(const std::string& word, const std::string& what)
{
    try {
        std::size_t used = 0;
        const int v = std::stoi(word, &used);
        if (used == word.size()) return v;
    } catch (const std::exception&) {
    }
    throw UsageError(what + " takes whole numbers: " + word);
}

// The modifier passed to Form_KeyDown for "group"; "recall" passes 0.
constexpr int CtrlKey = 2;

}  // namespace

bool runAssistLine(Form3& f, const std::vector<std::string>& words)
{
    const std::string& verb = words[0];
    if (verb == "group" || verb == "recall") {
        if (words.size() != 2) throw UsageError("\"" + verb + "\" takes the group's number 1..9");
        const int n = whole(words[1], verb);
        if (n < 1 || n > 9) throw UsageError("\"" + verb + "\" takes the group's number 1..9");
        // '0' + n gives the digit key, e.g. n = 3 gives '3'; without keyPreview the line is still
        // accepted and returns true, but nothing happens.
        if (f.keyPreview) f.Form_KeyDown('0' + n, verb == "group" ? CtrlKey : 0);
        return true;
    }
    if (verb != "send") return false;
    // Four to twelve words: the verb, X, Y and one to nine rows; a row given twice is not refused.
    if (words.size() < 4 || words.size() > 12) throw UsageError("\"send\" takes X Y and one to nine rows");
    const assist::Cell at{whole(words[1], "send"), whole(words[2], "send")};
    if (!Grid<Byte>::inside(at.x, at.y)) throw UsageError("\"send\": the cell is outside the map");
    std::vector<int> rows;
    for (std::size_t i = 3; i < words.size(); ++i) {
        const int row = whole(words[i], "send");
        if (row < 0 || row > LastPlayerRow) throw UsageError("\"send\" takes the player's rows 0.." + std::to_string(LastPlayerRow));
        rows.push_back(row);
    }
    f.assistant.send(rows, at);
    return true;
}

AssistLog::AssistLog(Form3& f, const std::string& file) : form_(f), out_(file)
{
    if (!out_) throw std::runtime_error("cannot write " + file);
    // The assistant appends its orders to orders_ through this pointer until the destructor clears
    // it.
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
    // Text from '#' on is dropped before the verb is found, so a line that is only a comment
    // counts as blank; blank and "tick" lines are not copied, since ticks are counted by ticked()
    // and written merged, e.g. "tick 3" then "tick 2" with no order between come out as "tick 5".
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
    // Ticks run inside a line belong to that line, which is copied whole, so they are not counted.
    if (inLine_) return;
    ticks_ += 1;
    // An order given in this tick splits the count: the ticks so far, this one included, are
    // written before the orders.
    if (orders_.empty()) return;
    flushTicks();
    writeOrders();
}

}  // namespace zorgant::sim

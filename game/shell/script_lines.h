#pragma once
// The script lines that stand for the player's inputs on the battle screen, run through
// the screen's own handlers as a mouse or the keyboard reaches them. The simulator runs
// them from its scripts and replays; the game runs them when it shows a replay.
//
//   select X1 Y1 X2 Y2    a left press on one cell dropped on another
//   order X Y             a right click on a cell
//   press X Y [BUTTON]    a press and release of left, right or middle on a cell
//   click NAME [INDEX]    a button, a label with a click handler, a check box, or a
//                         picture box pressed with the left button
//   drag NAME FROM TO     one element of a control array dropped on another
//   key NAME              a key: A..Z, F1..F12, Left, Up, Right, Down, Esc, Enter, Space,
//                         with "Shift+", "Ctrl+" and "Alt+" in front
//   type TEXT             the characters of TEXT (UTF-8) typed one by one
//   group N               Ctrl+N: the selection kept as the assistant's group N (1..9)
//   recall N              N: group N selected again (a second time: the view goes there)
//   send X Y ROW...       the assistant's own order: a right click on cell X, Y given to
//                         the machines of the rows, the player's selection kept
//
// "#" starts a comment.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorgant {

class Form3;

// A line that is not understood or cannot be given: the message says which and why.
class ScriptLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A line split into its words, its comment dropped.
struct ScriptLine {
    explicit ScriptLine(const std::string& text);
    std::string text;                // as written
    std::string line;                // without its comment
    std::vector<std::string> words;
    const std::string& verb() const { return words.front(); }
    bool blank() const { return words.empty(); }
};

// A whole number of a line (ScriptLineError naming `what` when it is none).
long long scriptNumber(const std::string& text, const char* what);

class ScriptInputs {
public:
    // `tickOnce` runs one tick of the battle as its timer would: a line on a cell the view
    // does not show moves the view there, and the battle shows the new place a tick later.
    ScriptInputs(Form3& screen, std::function<void()> tickOnce);
    // Gives the input of a line; false when the line is no input (its verb is the caller's).
    bool run(const ScriptLine& line);

private:
    void mapInput(const ScriptLine& line);
    void click(const ScriptLine& line);
    void drag(const ScriptLine& line);
    void type(const ScriptLine& line);
    bool cellShown(int x, int y) const;
    void showCells(int x1, int y1, int x2, int y2);
    int elementOfCell(int x, int y) const;

    Form3& screen_;
    std::function<void()> tickOnce_;
};

}  // namespace zorgant

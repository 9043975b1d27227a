/*
 * Turns script lines into calls of the battle screen's own input handlers. ScriptLine splits a
 * line into words. ScriptInputs::run tries the assistant's verbs first, then map, control, drag,
 * key and typing inputs. Map inputs go by cell: showCells moves the view until the cells are
 * drawn, running ticks through the caller's callback, and elementOfCell finds what is drawn there
 * for the mouse handlers. A bad word, number, cell or control ends in a ScriptLineError, and
 * keyboard inputs reach the screen only while its keyPreview is set.
 */
#include "script_lines.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "../../platform/base/text_file.h"
#include "../games/form3.h"
#include "../games/form3_mouse.h"

namespace zorgant {

namespace {

// Keys by the names a script gives them.
std::pair<int, int> keyCode(std::string name)
{
    // Modifiers may come in any order and may repeat; the loop strips prefixes until none is left
    // and ORs their bits, so "Ctrl+Shift+a" gives the code of 'A' with shift 3.
    int shift = 0;
    const std::pair<const char*, int> modifiers[] = {{"Shift+", 1}, {"Ctrl+", 2}, {"Alt+", 4}};
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, bit] : modifiers) {
            // rfind with position 0 matches only at the start of the name.
            if (name.rfind(prefix, 0) == 0) {
                name = name.substr(std::string(prefix).size());
                shift |= bit;
                found = true;
            }
        }
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return {name[0], shift};
    // A lower-case letter gives the same code as its capital, so "a" and "A" are one key.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return {name[0] - 'a' + 'A', shift};
    // "F" alone was already taken as the letter; "Fx" fails in scriptNumber, and "F13" falls
    // through to the named keys, where it is unknown.
    if (name.size() >= 2 && name[0] == 'F') {
        const long long f = scriptNumber(name.substr(1), "a function key");
        // F1..F12 become codes 112..123.
        if (f >= 1 && f <= 12) return {111 + static_cast<int>(f), shift};
    }
    static const std::map<std::string, int> named = {{"Left", 37}, {"Up", 38}, {"Right", 39}, {"Down", 40},
                                                     {"Esc", 27},  {"Enter", 13}, {"Space", 32}};
    auto it = named.find(name);
    if (it == named.end()) throw ScriptLineError("unknown key: " + name);
    return {it->second, shift};
}

forms::MouseButton mouseButton(const std::string& name)
{
    if (name == "left") return forms::MouseButton::Left;
    if (name == "right") return forms::MouseButton::Right;
    if (name == "middle") return forms::MouseButton::Middle;
    throw ScriptLineError("a mouse button is left, right or middle: " + name);
}

// Reads an int where the whole word must be the number: "3a" and values beyond int both end in the
// same message.
int whole(const std::string& word, const std::string& what)
{
    try {
        std::size_t used = 0;
        const int v = std::stoi(word, &used);
        if (used == word.size()) return v;
    } catch (const std::exception&) {
    }
    throw ScriptLineError(what + " takes whole numbers: " + word);
}

constexpr int CtrlKey = 2;

// The assistant's lines; false when the line is none of them.
bool runAssistLine(Form3& f, const std::vector<std::string>& words)
{
    const std::string& verb = words[0];
    if (verb == "group" || verb == "recall") {
        if (words.size() != 2) throw ScriptLineError("\"" + verb + "\" takes the group's number 1..9");
        const int n = whole(words[1], verb);
        if (n < 1 || n > 9) throw ScriptLineError("\"" + verb + "\" takes the group's number 1..9");
        // A group is kept with Ctrl and the digit and recalled with the digit alone, given through
        // the screen's key handler as a key press would arrive.
        if (f.keyPreview) f.Form_KeyDown('0' + n, verb == "group" ? CtrlKey : 0);
        return true;
    }
    if (verb != "send") return false;
    // Four to twelve words: the verb, X, Y and one to nine rows.
    if (words.size() < 4 || words.size() > 12) throw ScriptLineError("\"send\" takes X Y and one to nine rows");
    const assist::Cell at{whole(words[1], "send"), whole(words[2], "send")};
    if (!Grid<Byte>::inside(at.x, at.y)) throw ScriptLineError("\"send\": the cell is outside the map");
    std::vector<int> rows;
    for (std::size_t i = 3; i < words.size(); ++i) {
        const int row = whole(words[i], "send");
        // Only the player's own rows 0..LastPlayerRow may be sent.
        if (row < 0 || row > LastPlayerRow) throw ScriptLineError("\"send\" takes the player's rows 0.." + std::to_string(LastPlayerRow));
        rows.push_back(row);
    }
    f.assistant.send(rows, at);
    return true;
}

void need(const ScriptLine& l, std::size_t n)
{
    // n counts the verb too, so a check for 5 words asks for 4 values.
    if (l.words.size() != n) throw ScriptLineError("\"" + l.verb() + "\" takes " + std::to_string(n - 1) + " values: " + l.text);
}

int coordinate(const ScriptLine& l, std::size_t i) { return static_cast<int>(scriptNumber(l.words[i], l.verb().c_str())); }

}  // namespace

// The comment is cut at the first '#' anywhere in the line before splitting on whitespace, so a
// line holding only a comment is blank.
ScriptLine::ScriptLine(const std::string& written) : text(written), line(written.substr(0, written.find('#')))
{
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
}

long long scriptNumber(const std::string& text, const char* what)
{
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        // Trailing characters such as "12x" are refused rather than read as 12; the
        // invalid_argument is caught just below and becomes the ScriptLineError.
        if (used != text.size()) throw std::invalid_argument(text);
        return v;
    } catch (const std::exception&) {
        throw ScriptLineError(std::string("not a number for ") + what + ": " + text);
    }
}

ScriptInputs::ScriptInputs(Form3& screen, std::function<void()> tickOnce) : screen_(screen), tickOnce_(std::move(tickOnce)) {}

bool ScriptInputs::run(const ScriptLine& l)
{
    // A blank line gives no input and returns false, as an unknown verb does.
    if (l.blank()) return false;
    // The assistant's verbs are tried before the others.
    if (runAssistLine(screen_, l.words)) return true;
    const std::string& verb = l.verb();
    if (verb == "select" || verb == "order" || verb == "press") {
        mapInput(l);
    } else if (verb == "click") {
        click(l);
    } else if (verb == "drag") {
        drag(l);
    } else if (verb == "key") {
        need(l, 2);
        const auto [code, shift] = keyCode(l.words[1]);
        if (screen_.keyPreview) screen_.Form_KeyDown(code, shift);
    } else if (verb == "type") {
        type(l);
    } else {
        return false;
    }
    return true;
}

void ScriptInputs::mapInput(const ScriptLine& l)
{
    Form3& f = screen_;
    const std::string& verb = l.verb();
    if (verb == "select") {
        need(l, 5);
        const int x1 = coordinate(l, 1), y1 = coordinate(l, 2), x2 = coordinate(l, 3), y2 = coordinate(l, 4);
        showCells(x1, y1, x2, y2);
        const int from = elementOfCell(x1, y1), to = elementOfCell(x2, y2);
        // The left press on the first cell's element may begin a drag; the drop on the second cell
        // is given only when it did, that is, when dragElement is set.
        f.ta_MouseDown(from, forms::MouseButton::Left, 0, 0, 0);
        if (f.dragElement != 0) f.ta_DragDrop(to);
        return;
    }
    if (verb == "order") {
        need(l, 3);
        const int x = coordinate(l, 1), y = coordinate(l, 2);
        showCells(x, y, x, y);
        const int element = elementOfCell(x, y);
        // An order is a right press and release on the same element.
        f.ta_MouseDown(element, forms::MouseButton::Right, 0, 0, 0);
        f.ta_MouseUp(element, forms::MouseButton::Right, 0, 0, 0);
        return;
    }
    // A press and release of one mouse button on what is drawn on a cell: the left
    // button's release is the drop of the drag its press began.
    if (l.words.size() != 3 && l.words.size() != 4) throw ScriptLineError("\"press\" takes X Y [left|right|middle]: " + l.text);
    const int x = coordinate(l, 1), y = coordinate(l, 2);
    // Without a button word the left button is pressed.
    const forms::MouseButton button = mouseButton(l.words.size() == 4 ? l.words[3] : "left");
    showCells(x, y, x, y);
    const int element = elementOfCell(x, y);
    f.ta_MouseDown(element, button, 0, 0, 0);
    if (f.dragElement != 0) {
        f.ta_DragDrop(element);
    } else {
        f.ta_MouseUp(element, button, 0, 0, 0);
    }
}

void ScriptInputs::click(const ScriptLine& l)
{
    const std::vector<std::string>& words = l.words;
    if (words.size() != 2 && words.size() != 3) throw ScriptLineError("\"click\" takes NAME [INDEX]: " + l.text);
    // -1 stands for no index: the control is looked up by its name alone.
    const int index = words.size() == 3 ? static_cast<int>(scriptNumber(words[2], "click")) : -1;
    forms::Control* control = screen_.find(words[1], index);
    if (!control) throw ScriptLineError("no control " + words[1] + (index >= 0 ? "(" + words[2] + ")" : std::string()) + " on the battle screen");
    if (auto* button = dynamic_cast<forms::CommandButton*>(control)) {
        button->click();
    } else if (auto* label = dynamic_cast<forms::Label*>(control); label && label->onClick) {
        label->onClick();
    } else if (auto* box = dynamic_cast<forms::CheckBox*>(control)) {
        // A check box is clicked by flipping its value between 0 and 1.
        box->setValue(box->value() ? 0 : 1);
    } else if (auto* picture = dynamic_cast<forms::PictureBox*>(control); picture && picture->onMouseDown) {
        // A picture box that answers the mouse (the machine factory's picture buttons)
        // is pressed with the left button.
        picture->onMouseDown(forms::MouseButton::Left, 0, 0, 0);
    } else {
        throw ScriptLineError("cannot click " + words[1]);
    }
}

// A drag of one element of a control array dropped on another (the slots of the
// configuration panel).
void ScriptInputs::drag(const ScriptLine& l)
{
    need(l, 4);
    const std::string& name = l.words[1];
    forms::Control* from = screen_.find(name, static_cast<int>(scriptNumber(l.words[2], "drag")));
    forms::Control* to = screen_.find(name, static_cast<int>(scriptNumber(l.words[3], "drag")));
    // Both elements must exist, the first must take a mouse press and the second a drop; otherwise
    // nothing is given.
    if (!from || !to || !from->onMouseDown || !to->onDragDrop) throw ScriptLineError("cannot drag between " + name + " elements: " + l.text);
    from->onMouseDown(forms::MouseButton::Left, 0, 0, 0);
    to->onDragDrop(*from, 0, 0);
}

// The characters after "type " (trailing blanks dropped), each delivered as the keyboard
// delivers a typed character: by its code in the game's code page.
void ScriptInputs::type(const ScriptLine& l)
{
    // The text is taken after the first "type" of the comment-free line, so inner spacing stays as
    // written; one blank or tab after the verb is then dropped.
    std::string typed = l.line.substr(l.line.find("type") + 4);
    if (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.erase(0, 1);
    // For a text of blanks only, find_last_not_of gives npos and npos + 1 wraps to 0, so
    // everything is erased and the check below refuses the line.
    typed.erase(typed.find_last_not_of(" \t\r") + 1);
    if (typed.empty()) throw ScriptLineError("\"type\" takes the text to type: " + l.text);
    // Each byte is passed as unsigned char so that letters above 127 in the code page do not
    // arrive as negative codes.
    for (const char c : toCp1251(typed)) {
        if (screen_.keyPreview) screen_.Form_KeyPress(static_cast<unsigned char>(c));
    }
}

bool ScriptInputs::cellShown(int x, int y) const
{
    const Battle& b = screen_.battle;
    // A cell counts as shown when its index lies between the view's edges divided by 25, the cells
    // under the edges included.
    return x >= b.MapViewLeft / 25 && x <= b.MapViewRight / 25 && y >= b.MapViewTop / 25 && y <= b.MapViewBottom / 25;
}

// Moves the view, as the player would, so that both cells are on the screen; the screen
// shows the new place after the next tick, which then runs.
void ScriptInputs::showCells(int x1, int y1, int x2, int y2)
{
    // Every coordinate is checked before the view moves, so a bad cell leaves the view where it
    // was.
    for (int v : {x1, y1, x2, y2}) {
        if (v < 0 || v > LastCell) throw ScriptLineError("cell " + std::to_string(v) + " is outside the map");
    }
    Form3& f = screen_;
    Battle& b = f.battle;
    if (!cellShown(x1, y1) || !cellShown(x2, y2)) {
        // The view is centred on the midpoint of the two cells and clamped to its limits. For
        // example, midX 40 with 20 view columns puts ViewX at (40 - 10 - 1) cells.
        const int midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
        const Form3::ViewLimits limits = f.viewLimits();
        b.ViewX = std::clamp((midX - b.ViewCols / 2 - 1) * double(CellSize), limits.left, limits.right);
        b.ViewY = std::clamp((midY - b.ViewRows / 2) * double(CellSize), 0.0, limits.bottom);
        f.rules.sdvig();
        // Two cells farther apart than one screen cannot both be shown even after the move, and
        // that is refused rather than given on a half-shown pair.
        if (!cellShown(x1, y1) || !cellShown(x2, y2)) throw ScriptLineError("the two cells do not fit on one screen");
        // The tick lets the screen draw the new place before the element under the cell is looked
        // up.
        tickOnce_();
    }
    // Before the first tick nothing is drawn yet: the player sees the battle from then on.
    if (b.TickCount == 0) tickOnce_();
}

int ScriptInputs::elementOfCell(int x, int y) const
{
    const Battle& b = screen_.battle;
    const int element = elementAt(b, x * double(CellSize) + 512 - b.ViewX, y * double(CellSize) + 512 - b.ViewY);
    // Element 0 means nothing is drawn at that point, so a line aimed at an empty cell fails
    // instead of pressing nothing.
    if (element == 0) throw ScriptLineError("nothing is drawn on cell " + std::to_string(x) + ", " + std::to_string(y));
    return element;
}

}  // namespace zorgant

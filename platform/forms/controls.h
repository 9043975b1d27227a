#pragma once
// Models of the controls a screen is made of. They hold what the player sees (caption,
// position, visibility, colours, values) and the event handlers the screen wires to
// them; they draw nothing. A view (the Qt binding, or nothing at all in the headless
// tools) shows them. Positions and sizes are screen units, relative to the container.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../base/game_error.h"
#include "canvas.h"
#include "color.h"

namespace zorgant::forms {

class Form;

using PictureId = std::uint16_t;
inline constexpr PictureId NoPicture = 0xFFFF;

enum class MouseButton : int { Left = 1, Right = 2, Middle = 4 };

struct Font {
    std::string family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlKind { Label, Button, CheckBox, ScrollBar, TextBox, PictureBox, Image, FileList, DriveList, DirList, Timer, Custom };

class Control {
public:
    Control(Form& form, std::string name, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;

    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    Form& form() const { return form_; }

    void move(double newLeft, double newTop) { left = newLeft; top = newTop; }
    void move(double newLeft, double newTop, double newWidth, double newHeight);
    // Visible itself and on a visible container.
    bool isShown() const;

    Control* container = nullptr;  // the panel it lies on; null = the form itself
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;

    // A press of a mouse button on it: button, shift state, position inside it.
    std::function<void(MouseButton, int, double, double)> onMouseDown;
    std::function<void(MouseButton, int, double, double)> onMouseMove;
    // Drag and drop started by code (beginDrag); the drop names the source control.
    std::function<void(Control& source, double, double)> onDragDrop;
    void beginDrag() { dragging = true; }
    bool dragging = false;

private:
    Form& form_;
    std::string name_;
    int index_;
};

class Label : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Label; }
    enum class Align { Left, Right, Centre };

    std::string caption;
    Color foreColor = colors::Black;
    Color backColor = colors::ButtonFace;
    bool transparent = false;
    Font font;
    Align alignment = Align::Left;
    bool wordWrap = true;
    std::function<void()> onClick;
};

class CommandButton : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Button; }
    std::string caption;
    Color backColor = colors::ButtonFace;
    Color foreColor = colors::Black;
    Font font;
    std::function<void()> onClick;
    void click() { if (onClick) onClick(); }
};

class CheckBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::CheckBox; }
    std::string caption;
    Color foreColor = colors::Black;
    Color backColor = colors::ButtonFace;
    Font font;
    int value() const { return value_; }
    // Setting a different value raises the click event, as it does for the player.
    void setValue(int v);
    std::function<void()> onClick;

private:
    int value_ = 0;
};

class ScrollBar : public Control {
public:
    enum class Orientation { Horizontal, Vertical };
    ScrollBar(Form& form, std::string name, Orientation orientation, int index = -1)
        : Control(form, std::move(name), index), orientation(orientation) {}
    ControlKind kind() const override { return ControlKind::ScrollBar; }
    const Orientation orientation;
    int min = 0, max = 32767, smallChange = 1, largeChange = 1;
    int value() const { return value_; }
    // Values are kept inside min..max; a change raises the change event.
    void setValue(int v);
    void setRange(int newMin, int newMax);
    std::function<void()> onChange;

private:
    int value_ = 0;
};

class TextBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::TextBox; }
    const std::string& text() const { return text_; }
    // A different text raises the change event.
    void setText(const std::string& t);
    char32_t passwordChar = 0;
    // Several lines with a vertical scroll bar (a line break is part of the text).
    bool multiLine = false;
    Color foreColor = colors::Black;
    Color backColor = colors::White;
    Font font;
    bool focusRequested = false;  // the view gives it the focus and clears the mark
    void setFocus() { focusRequested = true; }
    std::function<void()> onChange;

private:
    std::string text_;
};

class PictureBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::PictureBox; }
    Color backColor = colors::ButtonFace;
    Color foreColor = colors::Black;
    Font font;
    PictureId picture = NoPicture;
    // A picture larger than the box is shown whole, made smaller, instead of cut off.
    bool fitPicture = false;
    bool border = true;
    // The box's own scale: its width and height in drawing units (0 = screen units).
    // Mouse positions and canvas drawing use it.
    double scaleWidth = 0, scaleHeight = 0;
    // A drawing surface, for boxes the game paints on.
    std::unique_ptr<Canvas> canvas;
    std::function<void()> onPaint;
    // A fresh drawing surface over the whole box (in its own scale), with a pixel for
    // each pixel of the display the box covers, so that it is shown as drawn, never
    // stretched; or with more, at least leastAcross of them across, for a box whose
    // drawing needs that many to keep its details. The box has its size and its screen
    // has its application.
    void makeCanvas(int leastAcross = 1);
};

class Image : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Image; }
    PictureId picture = NoPicture;
    bool stretch = false;
};

class FileListBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::FileList; }
    const std::string& pattern() const { return pattern_; }
    // Setting the pattern reads the current directory afresh.
    void setPattern(const std::string& p);
    void refresh();
    const std::vector<std::string>& files() const { return files_; }
    // What the list shows of entry i: the file's name, and its note beside it if it has one.
    std::string entry(std::size_t i) const;
    // A note for a file (empty: none), asked when the list is read afresh; what is picked
    // is still the bare name.
    std::function<std::string(const std::string&)> noteOf;
    int listIndex = -1;
    std::string fileName() const;
    Color foreColor = colors::Black;
    Color backColor = colors::White;
    Font font;
    std::function<void()> onClick;
    // The player picks entry i (what a click on the list does).
    void pick(int i);

private:
    std::string pattern_ = "*.*";
    std::vector<std::string> files_;
    std::vector<std::string> notes_;
};

// The drive list: on Linux the mounted file systems, by their mount points.
class DriveListBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::DriveList; }
    // Reads the mounted file systems afresh.
    void refresh();
    std::vector<std::filesystem::path> drives;
    const std::filesystem::path& drive() const { return drive_; }
    // Choosing another drive raises the change event.
    void setDrive(const std::filesystem::path& d);
    // The player picks a drive in the list: the change event comes also when it is the
    // drive already chosen (picking it again is how a refused place is left).
    void pick(const std::filesystem::path& d);
    Color foreColor = colors::Black;
    Color backColor = colors::White;
    Font font;
    std::function<void()> onChange;

private:
    std::filesystem::path drive_;
};

// The directory list: the chosen directory under its parents, and its subdirectories.
class DirListBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::DirList; }
    const std::filesystem::path& path() const { return path_; }
    // Shows another directory and raises the change event. A directory that cannot be
    // read is a run-time error (GameError), and the list stays as it was.
    void setPath(const std::filesystem::path& p);
    // The root, each parent down to the chosen directory, then its subdirectories by
    // name; `openEntries` of them are the chosen directory and its parents.
    const std::vector<std::filesystem::path>& entries() const { return entries_; }
    int openEntries() const { return open_; }
    int listIndex = -1;
    // What a double click on entry i does: that directory becomes the path.
    void open(int i);
    Color foreColor = colors::Black;
    Color backColor = colors::White;
    Font font;
    std::function<void()> onChange;

private:
    std::filesystem::path path_;
    std::vector<std::filesystem::path> entries_;
    int open_ = 0;
};

class Timer : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Timer; }
    int interval = 0;  // milliseconds
    std::function<void()> onTimer;
};

// A control that a screen draws itself (the battle's map view); a view registers how to
// show controls of its type.
class CustomControl : public Control {
public:
    CustomControl(Form& form, std::string name, std::string type) : Control(form, std::move(name)), type(std::move(type)) {}
    ControlKind kind() const override { return ControlKind::Custom; }
    const std::string type;
};

// A control array: elements 0..N-1 of one name. An index outside it is a missing control,
// the game's run-time error.
template <typename T, int N>
class ControlArray {
public:
    ControlArray(Form& form, const std::string& name)
    {
        for (int i = 0; i < N; ++i) items_.push_back(std::make_unique<T>(form, name, i));
    }
    T& operator[](long long i)
    {
        if (i < 0 || i >= N) raiseIndexError("control array", i);
        return *items_[static_cast<std::size_t>(i)];
    }
    const T& operator[](long long i) const
    {
        if (i < 0 || i >= N) raiseIndexError("control array", i);
        return *items_[static_cast<std::size_t>(i)];
    }
    static constexpr int size() { return N; }

private:
    std::vector<std::unique_ptr<T>> items_;
};

// Whether a file name matches a list pattern such as "*.map" ("*" and "?"; letters of
// the Latin alphabet compare without regard to case, as the game's file lists do).
bool matchesPattern(const std::string& name, const std::string& pattern);

}  // namespace zorgant::forms

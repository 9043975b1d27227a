#pragma once
// A screen: its own size and look, the controls on it, and its life (load, show, hide,
// unload). Screens of the game derive from it, create their controls as members and
// name their handlers as the game names them.
#include <functional>
#include <string>
#include <vector>

#include "controls.h"

namespace zorgant::forms {

class Application;

enum class Border { None, Fixed, Sizable };

class Form {
public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Application& app() const { return app_; }

    // Loads the screen if it is not loaded (its load handler runs), then shows it.
    void show();
    void hide() { visible = false; }
    // Runs the unload handler and takes the screen away; the object itself is freed
    // later by the application, never inside one of its own handlers.
    void unload();
    // Loads without showing (what touching an unloaded screen does).
    void load();
    bool isLoaded() const { return loaded_; }

    double left = 0, top = 0, width = 0, height = 0;  // screen units
    bool visible = false;
    bool enabled = true;
    bool keyPreview = false;
    bool centred = true;          // placed in the centre of the screen when shown
    bool movable = true;
    bool showInTaskbar = true;
    bool fillsScreen = false;     // takes the whole screen, as the battle screen does
    Border border = Border::Fixed;
    bool controlBox = true;
    std::string caption;
    Color backColor = colors::ButtonFace;
    PictureId mouseIcon = NoPicture;
    // The screen's own picture, drawn at its size from the top-left corner under every
    // control.
    PictureId picture = NoPicture;
    PictureId icon = NoPicture;  // the window's icon
    bool focusRequested = false;
    void setFocus() { focusRequested = true; }

    // Printing on the screen itself: each line goes below the one before, in the
    // screen's colour and font.
    void print(const std::string& text) { printed_.push_back(text); }
    const std::vector<std::string>& printed() const { return printed_; }
    Color foreColor = colors::Black;
    Font font;

    // What the player did to the screen, told just before its handler runs (a recording
    // of the battle listens): a click on a button, label or check box, a press on a
    // picture box, a drop of one picture box on another, a key and a typed character.
    struct Input {
        enum class Kind { Click, MouseDown, DragDrop, KeyDown, KeyPress } kind;
        const Control* control = nullptr;  // the clicked or pressed control, the dragged one
        const Control* target = nullptr;   // where a drag was dropped
        int code = 0;                      // a key's code, a typed character
        int shift = 0;
    };
    std::function<void(const Input&)> onInput;
    void tellInput(const Input& input) const
    {
        if (onInput) onInput(input);
    }

    // Keys: key code and shift state (1 Shift, 2 Ctrl, 4 Alt), and typed characters.
    std::function<void(int, int)> onKeyDown;
    std::function<void(char32_t)> onKeyPress;
    std::function<void()> onActivate;
    // Another window took the focus.
    std::function<void()> onLostFocus;
    // The player changed the size of a sizable screen (width and height are new).
    std::function<void()> onResize;

    Control* find(const std::string& controlName, int index = -1) const;
    const std::vector<Control*>& controls() const { return controls_; }

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

private:
    friend class Control;
    void registerControl(Control* control) { controls_.push_back(control); }

    Application& app_;
    std::string name_;
    bool loaded_ = false;
    std::vector<Control*> controls_;
    std::vector<std::string> printed_;
};

}  // namespace zorgant::forms

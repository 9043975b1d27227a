#pragma once
// Shows the screen models with Qt widgets: one window per loaded screen, one widget per
// control. Widget events call the model's handlers, and the widgets are brought up to
// date with the models at once. Timers tick at their interval whatever the painting
// costs: the ticks run, and the screen shows their latest state in frames, at most one
// per refresh of the display, when the event loop is free. Bringing a window up to date
// touches only the widgets whose model changed. Nothing of the game's rules lives here.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "../forms/application.h"
#include "../base/screen_units.h"
#include "picture_store.h"

class QTimer;

namespace zorgant::qtview {

class FormWindow;

// A widget of a factory that holds on to its screen: told when the screen is unloaded,
// before the screen object goes (the widget itself goes later, with its window).
class ScreenBoundWidget {
public:
    virtual ~ScreenBoundWidget() = default;
    virtual void detach() = 0;
};

// Builds the widget of a control that the generic binding does not know how to show
// (the battle's map view, for example). Returns null to decline.
using WidgetFactory = std::function<QWidget*(forms::Control&, QWidget* parent, PictureStore&)>;
// Brings such a widget up to date after an event and in every frame (the widget knows
// best what of its model changed).
using WidgetSync = std::function<void(forms::Control&, QWidget*)>;

// The binding's clock: monotonic time since some start. Tests drive one by hand.
using Clock = std::function<std::chrono::nanoseconds()>;
std::chrono::nanoseconds steadyClock();

// What the screens cost since the last reading: timer events run (the battle's ticks),
// windows painted, and the time spent in the timers' handlers, in bringing widgets up to
// date and in painting.
struct ScreenLoad {
    long long ticks = 0;
    long long frames = 0;
    std::chrono::nanoseconds rules{0}, sync{0}, paint{0};
};

// The widget fonts of the game: the faces the screens name, mapped to faces Debian has,
// at the size a scale of the screens gives them.
QFont qtFont(const forms::Font& font, double scale = 1.0);

class ScreenViews : public QObject {
public:
    ScreenViews(forms::Application& app, PictureStore& pictures);
    ~ScreenViews() override;

    // Runs a handler of a model, then brings every window up to date. A failure that
    // escapes the handler goes to onUnhandledError instead of ending the program.
    void dispatch(const std::function<void()>& handler);
    // Brings every window up to date with its model now.
    void syncAll();
    // Builds the windows of screens that were loaded before the views existed.
    void showLoadedScreens();

    std::function<void(const std::exception&)> onUnhandledError;
    void addWidgetFactory(WidgetFactory factory, WidgetSync sync);

    QWidget* window(const forms::Form& form) const;
    QWidget* widget(const forms::Control& control) const;
    PictureStore& pictures() { return pictures_; }

    // The display pixels that one pixel of the game's screens takes (the application's
    // screenScale): the whole screen grows by it as one, the map's cells, the controls
    // and their text, each drawn at its size on the display.
    double scale() const { return app_.screenScale; }
    QRect pixelRect(double left, double top, double width, double height) const { return qtview::pixelRect(left, top, width, height, scale()); }
    double unitsPerPixel() const { return UnitsPerPixel / scale(); }
    QFont font(const forms::Font& f) const { return qtFont(f, scale()); }

    // Timers and frames go by this clock (steadyClock unless a test sets its own).
    void setClock(Clock clock) { clock_ = std::move(clock); }
    std::chrono::nanoseconds now() const { return clock_(); }
    // The time between two frames: one refresh of the display.
    std::chrono::nanoseconds framePeriod() const { return framePeriod_; }
    // The load since the last reading; counting starts afresh.
    ScreenLoad takeLoad();

private:
    friend class FormWindow;
    void formLoaded(forms::Form& form);
    void formUnloaded(forms::Form& form);
    // Runs a handler without bringing the windows up to date.
    void run(const std::function<void()>& handler);
    // One tick of a timer: its handler, counted as the rules' time.
    void runTick(const std::function<void()>& handler);
    // Asks for a frame: the windows are brought up to date (and so repainted) as soon as
    // the event loop is free and a refresh period has passed since the last frame.
    void requestFrame();
    void frame();
    void notePaint(std::chrono::nanoseconds spent);

    forms::Application& app_;
    PictureStore& pictures_;
    std::map<const forms::Form*, QPointer<FormWindow>> windows_;
    std::vector<std::pair<WidgetFactory, WidgetSync>> factories_;
    int depth_ = 0;
    Clock clock_ = steadyClock;
    QTimer* frameTimer_;
    std::chrono::nanoseconds framePeriod_;
    std::chrono::nanoseconds lastFrame_;
    ScreenLoad load_;
};

QColor qtColor(forms::Color color);
// The game's key code of a key event (the letters by their Latin key whatever the
// layout), and its shift state (1 Shift, 2 Ctrl, 4 Alt).
int gameKeyCode(const QKeyEvent& event);
int gameShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace zorgant::qtview

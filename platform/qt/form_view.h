#pragma once
// Shows the screen models with Qt widgets: one window per loaded screen, one widget per
// control. Widget events call the model's handlers; after every event the widgets are
// brought up to date with the models. Nothing of the game's rules lives here.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "../forms/application.h"
#include "picture_store.h"

class QTimer;

namespace zorgant::qtview {

class FormWindow;

// Builds the widget of a control that the generic binding does not know how to show
// (the battle's map view, for example). Returns null to decline.
using WidgetFactory = std::function<QWidget*(forms::Control&, QWidget* parent, PictureStore&)>;
// Brings such a widget up to date after an event.
using WidgetSync = std::function<void(forms::Control&, QWidget*)>;

class ScreenViews : public QObject {
public:
    ScreenViews(forms::Application& app, PictureStore& pictures);
    ~ScreenViews() override;

    // Runs a handler of a model, then brings every window up to date. A failure that
    // escapes the handler goes to onUnhandledError instead of ending the program.
    void dispatch(const std::function<void()>& handler);
    void syncAll();
    // Builds the windows of screens that were loaded before the views existed.
    void showLoadedScreens();

    std::function<void(const std::exception&)> onUnhandledError;
    void addWidgetFactory(WidgetFactory factory, WidgetSync sync);

    QWidget* window(const forms::Form& form) const;
    QWidget* widget(const forms::Control& control) const;
    PictureStore& pictures() { return pictures_; }

private:
    friend class FormWindow;
    void formLoaded(forms::Form& form);
    void formUnloaded(forms::Form& form);

    forms::Application& app_;
    PictureStore& pictures_;
    std::map<const forms::Form*, QPointer<FormWindow>> windows_;
    std::vector<std::pair<WidgetFactory, WidgetSync>> factories_;
    int depth_ = 0;
};

// The widget fonts of the game: the faces the screens name, mapped to faces Debian has.
QFont qtFont(const forms::Font& font);
QColor qtColor(forms::Color color);
// The game's key code of a key event (the letters by their Latin key whatever the
// layout), and its shift state (1 Shift, 2 Ctrl, 4 Alt).
int gameKeyCode(const QKeyEvent& event);
int gameShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace zorgant::qtview

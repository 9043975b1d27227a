// Frame pacing and load accounting: the screens' timers tick by the clock, however long
// painting takes, and the windows are shown in frames at most once per refresh of the
// display. What the ticks, the bringing up to date and the painting cost is counted here.
#include "form_view_parts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace zorgant::qtview {

using namespace std::chrono_literals;

std::chrono::nanoseconds steadyClock() { return std::chrono::steady_clock::now().time_since_epoch(); }

void FormWindow::observe(TickTimer& t)
{
    const bool run = t.model->enabled && t.model->interval > 0;
    const int interval = std::max(1, t.model->interval);
    if (run && (!t.running || t.interval != interval)) {
        t.start = views_.now();
        t.ran = 0;
        t.interval = interval;
    }
    t.running = run;
    // The Qt timer only wakes the loop up; the count of ticks due comes from the clock.
    if (t.timer->interval() != interval) t.timer->setInterval(interval);
    if (run && !t.timer->isActive()) t.timer->start();
    if (!run && t.timer->isActive()) t.timer->stop();
}

void FormWindow::runDueTicks()
{
    // By index: a tick may close the screen, which leaves the list as it is.
    for (std::size_t i = 0; i < timers_.size() && form_; ++i) runTimer(*timers_[i]);
}

void FormWindow::runTimer(TickTimer& t)
{
    if (!form_) return;
    observe(t);
    if (!t.running || !t.model->onTimer) return;
    const std::chrono::nanoseconds interval = std::chrono::milliseconds(t.interval);
    long long due = (views_.now() - t.start) / interval - t.ran;
    // Ticks that fell behind by more than this are let go: a machine too slow for the
    // speed plays slower rather than in bursts.
    const long long most = std::max<long long>(1, std::chrono::milliseconds(100) / interval);
    if (due > most) {
        t.ran += due - most;
        due = most;
    }
    forms::Timer* model = t.model;
    for (; due > 0; --due) {
        ++t.ran;
        views_.runTick([model] { model->onTimer(); });
        // A tick may close the screen (and free the model), stop the timer or change it.
        if (!form_ || !model->enabled || model->interval != t.interval) break;
    }
    views_.requestFrame();
}

std::chrono::nanoseconds displayRefreshPeriod()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0;
    const double hertz = rate >= 20 && rate <= 500 ? rate : 60;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / hertz));
}

void ScreenViews::runTick(const std::function<void()>& handler)
{
    const auto start = now();
    run(handler);
    load_.rules += now() - start;
    ++load_.ticks;
}

void ScreenViews::requestFrame()
{
    if (frameTimer_->isActive()) return;
    const std::chrono::nanoseconds wait = lastFrame_ + framePeriod_ - now();
    frameTimer_->start(wait > 0ns ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()) : 0);
}

void ScreenViews::frame()
{
    if (now() < lastFrame_ + framePeriod_) {
        requestFrame();  // woken early: the refresh is not over yet
        return;
    }
    lastFrame_ = now();
    // A frame shows the latest tick: the ticks that fell due since their timer last woke
    // run first (under load a frame's wake-up can come before the timer's). A tick may
    // close a screen, so the windows are taken first.
    std::vector<QPointer<FormWindow>> windows;
    for (const auto& [form, window] : windows_) windows.push_back(window);
    for (const QPointer<FormWindow>& window : windows) {
        if (window) window->runDueTicks();
    }
    syncAll();
}

void ScreenViews::notePaint(std::chrono::nanoseconds spent)
{
    load_.paint += spent;
    ++load_.frames;
}

ScreenLoad ScreenViews::takeLoad() { return std::exchange(load_, ScreenLoad{}); }

}  // namespace zorgant::qtview

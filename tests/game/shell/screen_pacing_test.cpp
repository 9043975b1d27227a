// The Qt binding's pacing, on a clock the test moves by hand: a timer's ticks all run at
// their interval however the frames fall, a frame shows the latest tick and comes at
// most once per refresh of the display, and a widget whose model did not change is left
// alone.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/qt/form_view.h"

namespace zorgant::qtview {
namespace {

using namespace std::chrono_literals;

// A screen whose timer counts its ticks into a label and may stop itself.
struct Ticker : forms::Form {
    explicit Ticker(forms::Application& app) : forms::Form(app, "Ticker")
    {
        width = 6000;
        height = 3000;
        Timer1.interval = 1;
        Count.move(300, 300, 3000, 400);
        Other.move(300, 900, 3000, 400);
        Other.caption = "как было";
        Button.move(300, 1500, 3000, 500);
        Button.caption = "Кнопка";
        Timer1.onTimer = [this] {
            ++ticks;
            Count.caption = std::to_string(ticks);
            if (ticks == stopAt) Timer1.enabled = false;
        };
    }
    forms::Timer Timer1{*this, "Timer1"};
    forms::Label Count{*this, "Count"};
    forms::Label Other{*this, "Other"};
    forms::CommandButton Button{*this, "Button"};
    int ticks = 0;
    int stopAt = -1;
};

// Remembers the text a label had each time it was painted.
struct PaintedTexts : QObject {
    std::vector<std::string> texts;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) texts.push_back(static_cast<QLabel*>(watched)->text().toStdString());
        return false;
    }
};

struct ScreenPacing : ::testing::Test {
    forms::Application app;
    PictureStore pictures{[](forms::PictureId) { return PictureSource{}; }};
    ScreenViews views{app, pictures};
    std::chrono::nanoseconds clock{1s};
    Ticker* screen = nullptr;
    PaintedTexts painted;

    void SetUp() override
    {
        views.setClock([this] { return clock; });
        views.dispatch([this] {
            screen = &app.screen<Ticker>();
            screen->show();
        });
        views.widget(screen->Count)->installEventFilter(&painted);
        // Shown and painted once; the clock has not moved, so no tick has run.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !painted.texts.empty(); }, 5000));
        QTest::qWait(50);
        painted.texts.clear();
        views.takeLoad();
    }
    QString shown(const forms::Label& label) { return static_cast<QLabel*>(views.widget(label))->text(); }
    // Moves the clock on, waits for the ticks then due to have run, and gives the event
    // loop time for whatever else would follow (more ticks, a frame).
    void pass(std::chrono::nanoseconds time, int ticksThen)
    {
        clock += time;
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen->ticks >= ticksThen; }, 5000));
        QTest::qWait(50);
        EXPECT_EQ(screen->ticks, ticksThen);
    }
    bool shownSoon(const forms::Label& label, const QString& text)
    {
        return QTest::qWaitFor([&] { return shown(label) == text; }, 5000);
    }
    bool paintedSoon(std::size_t count)
    {
        return QTest::qWaitFor([&] { return painted.texts.size() >= count; }, 5000);
    }
};

TEST_F(ScreenPacing, TicksBetweenTwoFramesAllRunAndTheFrameShowsTheLast)
{
    // The steps below take a display of 40 to 100 refreshes a second.
    ASSERT_GE(views.framePeriod(), 10ms);
    ASSERT_LE(views.framePeriod(), 25ms);
    EXPECT_EQ(screen->ticks, 0);
    pass(30ms, 30);
    EXPECT_TRUE(shownSoon(screen->Count, "30"));
    EXPECT_TRUE(paintedSoon(1));
    // Five more ticks within the same refresh of the display: they run, no frame shows them.
    pass(5ms, 35);
    EXPECT_EQ(shown(screen->Count), "30");
    // The refresh is over: the next frame shows the latest tick.
    pass(20ms, 55);
    EXPECT_TRUE(shownSoon(screen->Count, "55"));
    EXPECT_TRUE(paintedSoon(2));
    QTest::qWait(50);
    EXPECT_EQ(painted.texts, (std::vector<std::string>{"30", "55"}));
    const ScreenLoad load = views.takeLoad();
    EXPECT_EQ(load.ticks, 55);
    EXPECT_EQ(load.frames, 2);  // one window, painted once a frame
}

TEST_F(ScreenPacing, ATickThatStopsItsTimerEndsTheTicksDue)
{
    screen->stopAt = 7;
    pass(30ms, 7);
    EXPECT_FALSE(screen->Timer1.enabled);
    EXPECT_TRUE(shownSoon(screen->Count, "7"));
    pass(30ms, 7);
    // Started again, the timer counts its interval from then on, not from before.
    views.dispatch([this] { screen->Timer1.enabled = true; });
    pass(4ms, 11);
}

TEST_F(ScreenPacing, AfterALongStallTheTimerGoesOnAtItsPaceInsteadOfRushing)
{
    pass(1s, 100);  // a tenth of a second of ticks; the rest is let go
    pass(3ms, 103);
}

TEST_F(ScreenPacing, ASlowerTimerTicksOnlyWhenItsIntervalHasPassed)
{
    views.dispatch([this] { screen->Timer1.interval = 20; });
    pass(19ms, 0);
    pass(1ms, 1);
    pass(45ms, 3);
}

TEST_F(ScreenPacing, AWidgetWhoseModelDidNotChangeIsLeftAlone)
{
    // Something on the widgets that the models do not say: a frame that looked at every
    // control would put the models' captions and places back.
    auto* other = static_cast<QLabel*>(views.widget(screen->Other));
    auto* button = static_cast<QPushButton*>(views.widget(screen->Button));
    other->setText("подложено");
    button->setText("подложено");
    const QRect moved = button->geometry().translated(7, 0);
    button->setGeometry(moved);
    pass(20ms, 20);
    EXPECT_TRUE(shownSoon(screen->Count, "20"));
    views.dispatch([this] { screen->Count.caption = "из обработчика"; });
    EXPECT_EQ(shown(screen->Count), "из обработчика");
    EXPECT_EQ(other->text(), "подложено");
    EXPECT_EQ(button->text(), "подложено");
    EXPECT_EQ(button->geometry(), moved);
    // A changed model is shown, and only what belongs to it.
    views.dispatch([this] { screen->Other.caption = "по-новому"; });
    EXPECT_EQ(other->text(), "по-новому");
    EXPECT_EQ(button->text(), "подложено");
    views.dispatch([this] { screen->Button.top += 150; });
    EXPECT_EQ(button->text(), "Кнопка");
    EXPECT_EQ(button->geometry().top(), 110);
}

}  // namespace
}  // namespace zorgant::qtview

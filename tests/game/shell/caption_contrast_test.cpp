// Every caption on every screen and panel can be read: the text stands out from what is
// behind it. The screens are photographed as the player sees them and, for each label,
// button and check box, the strongest text colour in its caption's area is measured
// against the area's background (the contrast ratio of the web's accessibility rules,
// where 4.5 is the least for ordinary text).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "game/frontend/form1.h"
#include "game/frontend/start_up.h"
#include "game/frontend/testmusic.h"
#include "game/games/form3.h"
#include "game/program/dialog.h"
#include "game/shell/game_shell.h"
#include "tests/support/battle_screen.h"
#include "tests/support/shell_fixture.h"

namespace zorgant {
namespace {

constexpr double LeastContrast = 4.5;

double luminance(QRgb rgb)
{
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The area where a control's caption is drawn, in its own coordinates.
QRect captionArea(QWidget* w)
{
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return w->contentsRect();
}

QString captionOf(QWidget* w)
{
    if (auto* box = qobject_cast<QCheckBox*>(w)) return box->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return {};
}

// The background is the commonest colour of the area; the text is the colour that
// stands out most from it.
double captionContrast(const QImage& shot, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y) & 0xFFFFFF];
    }
    QRgb background = 0;
    int most = -1;
    for (const auto& [colour, n] : counts) {
        if (n > most) {
            most = n;
            background = colour;
        }
    }
    double best = 1;
    for (const auto& [colour, n] : counts) best = std::max(best, contrast(colour, background));
    return best;
}

struct CaptionContrast : ::testing::Test, testing::ShellFixture {
    explicit CaptionContrast(QSize display = {1280, 1024}) : ShellFixture(display.width(), display.height()) {}
    // Photographs the screen and measures every caption that shows on it (within one
    // panel, when one is named).
    void expectLegible(const forms::Form& form, const std::string& where, const forms::Control* panel = nullptr)
    {
        shell->views.dispatch([] {});
        QWidget* window = shell->views.window(form);
        ASSERT_NE(window, nullptr) << where;
        const QImage shot = window->grab().toImage();
        int measured = 0;
        for (forms::Control* c : form.controls()) {
            if (panel && c->container != panel) continue;
            QWidget* w = shell->views.widget(*c);
            if (!w || !w->isVisible() || captionOf(w).trimmed().isEmpty()) continue;
            const QRect area = captionArea(w).translated(w->mapTo(window, QPoint(0, 0))).intersected(shot.rect());
            if (area.isEmpty()) continue;
            ++measured;
            EXPECT_GE(captionContrast(shot, area), LeastContrast) << where << ": " << c->name() << " \"" << captionOf(w).toStdString() << "\"";
        }
        EXPECT_GT(measured, 0) << where;  // the screen or panel was really photographed
    }
};

TEST_F(CaptionContrast, TheMenuAndItsSettingsPanel)
{
    shell->views.dispatch([this] { Main(t.program); });
    Form1& menu = t.program.screen<Form1>();
    expectLegible(menu, "menu");
    shell->views.dispatch([&menu] { menu.Command5_Click(); });
    expectLegible(menu, "settings", &menu.Picture1);
}

TEST_F(CaptionContrast, TheErrorDialogAndTheSoundTest)
{
    shell->views.dispatch([this] { t.program.showDialog(DialogError, UnexpectedErrorText); });
    expectLegible(t.program.screen<Dialog>(), "dialog");
    shell->views.dispatch([this] { t.program.screen<TESTmusic>().show(); });
    expectLegible(t.program.screen<TESTmusic>(), "sound test");
}

// The battle screen on the game's own display and on larger ones, where it grows.
struct ScaledCaptionContrast : CaptionContrast, ::testing::WithParamInterface<QSize> {
    ScaledCaptionContrast() : CaptionContrast(GetParam()) {}
};

TEST_P(ScaledCaptionContrast, TheBattleScreenAndEachOfItsPanels)
{
    Form3* s = nullptr;
    shell->views.dispatch([this, &s] {
        s = &testing::startBattleScreen(t, ModeSingleGame);
        s->Timer1.enabled = false;
        s->settings.Label6.caption = "Звуковое сопровождение: включено";
        s->endPanel.Label4.caption = "Поражение";
        s->files.Label10.caption = "Вы действительно хотите удалить файл \"a.sav\"?";
        s->SOOBSHlbl.caption = "Команда принята.";
    });
    forms::PictureBox* const panels[] = {&s->story.Hist, &s->exitQuestion.Exitp, &s->files.Sandl, &s->files.Podtdelpic, &s->endPanel.Picture5,
                                         &s->waitPanel.sleep, &s->configuration.Konf, &s->unloading.smresurs,
                                         &s->settings.Picture6, &s->machines.Build, &s->weapons.BUILDOR,
                                         &s->construction.buildzd, &s->editor.Panelred};
    for (forms::PictureBox* shown : panels) {
        shell->views.dispatch([&] {
            for (forms::PictureBox* p : panels) p->visible = p == shown;
        });
        const auto& all = s->controls();
        if (std::any_of(all.begin(), all.end(), [shown](const forms::Control* c) { return c->container == shown; })) {
            expectLegible(*s, shown->name(), shown);
        }
    }
    shell->views.dispatch([&] {
        for (forms::PictureBox* p : panels) p->visible = false;
    });
    expectLegible(*s, "battle screen");
}

INSTANTIATE_TEST_SUITE_P(Displays, ScaledCaptionContrast, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080), QSize(2560, 1440)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace zorgant

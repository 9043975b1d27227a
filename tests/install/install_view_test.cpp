// The installer's window as the player sees it: its size and caption, the column at the
// right edge, a directory opened with a double click, the progress printed on the window.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include "install/installer.h"
#include "platform/qt/form_view.h"
#include "tests/support/temp_folder.h"

namespace zorgant::install {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Fixture that builds a real Qt view of the installer's first window over a temporary folder, so
// each test gets its own folder, installer and window.
struct InstallView : ::testing::Test {
    TempFolder root;
    Installer installer;
    // Every picture id resolves to an empty source, so the window is built without reading any
    // image file.
    qtview::PictureStore pictures{[](forms::PictureId) { return qtview::PictureSource{}; }};
    std::unique_ptr<qtview::ScreenViews> views;
    Form1* form = nullptr;

    void SetUp() override
    {
        fs::create_directories(root.path() / "dist");
        fs::create_directories(root.path() / "target" / "games");
        std::ofstream(root.path() / "dist" / "Зоргант") << "program";
        // The current directory is moved into dist and source is set to it before the views exist,
        // so the window opens on that folder.
        fs::current_path(root.path() / "dist");
        installer.source = fs::current_path();
        views = std::make_unique<qtview::ScreenViews>(installer, pictures);
        // The window is created and shown through the views' dispatch, and form keeps a pointer to
        // it for the tests.
        views->dispatch([this] {
            form = &installer.screen<Form1>();
            form->show();
        });
    }
    QWidget* widget(const forms::Control& c) { return views->widget(c); }
};

TEST_F(InstallView, TheWindowHoldsTheColumnAtItsRightEdge)
{
    QWidget* window = views->window(*form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(647, 238));
    EXPECT_EQ(window->windowTitle(), QString("Установка программы \"ЗОРГАНТ\""));
    // In the 647-pixel window, the 105-pixel column starts at 647 - 105 - 7 = 535.
    const int left = 647 - 105 - 7;  // 100 screen units from the edge, about seven pixels
    EXPECT_EQ(widget(form->DISK)->geometry(), QRect(left, 8, 105, 17));
    EXPECT_EQ(widget(form->Drive1)->geometry(), QRect(left, 24, 105, 21));
    EXPECT_EQ(widget(form->KATALOG)->geometry(), QRect(left, 48, 105, 17));
    EXPECT_EQ(widget(form->Dir1)->geometry(), QRect(left, 64, 105, 126));
    EXPECT_EQ(widget(form->install)->geometry(), QRect(left, 200, 105, 33));
    auto* drives = qobject_cast<QComboBox*>(widget(form->Drive1));
    ASSERT_NE(drives, nullptr);
    EXPECT_GT(drives->count(), 0);
    // The drive box has entries and shows the same drive that the form itself has selected.
    EXPECT_EQ(drives->currentText().toStdString(), form->Drive1.drive().string());
    // After a resize to 800 the button moves to 800 - 105 - 7 = 688, so the gap to the right edge
    // stays the same.
    window->resize(800, 300);
    EXPECT_EQ(widget(form->install)->geometry(), QRect(800 - 105 - 7, 200, 105, 33));
}

TEST_F(InstallView, ADoubleClickOpensADirectoryAndInstallingPrintsOnTheWindow)
{
    views->dispatch([this] { form->Dir1.setPath(root.path() / "target"); });
    auto* list = qobject_cast<QListWidget*>(widget(form->Dir1));
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems("games", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    // Emitting itemActivated stands for the double click; it must open the directory and print the
    // new target line.
    emit list->itemActivated(found.front());
    EXPECT_EQ(form->Dir1.path(), root.path() / "target" / "games");
    EXPECT_EQ(form->printed().back(), " Игра будет установлена по адресу: " + (root.path() / "target" / "games").string());
    const QImage before = views->window(*form)->grab().toImage();
    QTest::mouseClick(widget(form->install), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(root.path() / "target" / "games" / "Зоргант" / "Зоргант"));
    const QImage after = views->window(*form)->grab().toImage();
    // The progress lines are printed down the left of the window.
    int changed = 0;
    // Only x below 500 is compared: the column starts at 535, so changes here come from the
    // printed lines and not from the button.
    for (int y = 0; y < 238; ++y)
        for (int x = 0; x < 500; ++x) changed += before.pixel(x, y) != after.pixel(x, y);
    EXPECT_GT(changed, 300);
}

}  // namespace
}  // namespace zorgant::install

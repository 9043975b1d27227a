// "Автор.exe": the title picture, the version, the licences, and the two ways to close it.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include "author/author_window.h"

namespace zorgant::author {
namespace {

struct Author : ::testing::Test {
    AuthorWindow window{std::getenv("ZORGANT_GAME_DIR")};
    void SetUp() override { window.show(); }
    QStringList labelTexts() const
    {
        QStringList texts;
        for (const QLabel* l : window.findChildren<QLabel*>()) texts << l->text();
        return texts;
    }
};

TEST_F(Author, ShowsTheTitlePictureTheVersionAndWhoMadeTheGame)
{
    bool picture = false;
    for (const QLabel* l : window.findChildren<QLabel*>()) picture |= !l->pixmap().isNull() && l->pixmap().width() == 400;
    EXPECT_TRUE(picture) << "the game's title picture";
    const QString all = labelTexts().join("\n");
    EXPECT_TRUE(all.contains("версия " + gameVersion())) << all.toStdString();
    EXPECT_FALSE(gameVersion().isEmpty());
    EXPECT_TRUE(all.contains("команда «Зоргант»")) << all.toStdString();
}

TEST_F(Author, ListsTheLicencesOfTheLibrariesTheGameShipsWith)
{
    const QString text = window.licences()->toPlainText();
    EXPECT_EQ(text, licenceText());
    for (const char* part : {"Qt 6", "SDL2_mixer", "SDL2:", "mpg123", "LAME", "giflib", "DejaVu", "License: LGPL-3",
                             "License: zlib", "License: MIT", "License: LGPL-2.1", "Permission is granted to anyone"}) {
        EXPECT_TRUE(text.contains(part)) << part;
    }
    EXPECT_TRUE(window.licences()->isReadOnly());
}

TEST_F(Author, ClosesWithItsButtonOrEscape)
{
    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zorgant::author

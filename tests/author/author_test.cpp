// "Автор.exe": the title picture, the version, the licences, and the two ways to close it.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "author/author_window.h"

namespace zorgant::author {
namespace {

// The window is built from the game folder named in ZORGANT_GAME_DIR and shown before each test,
// so its labels hold their pictures and texts.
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
    // The title picture is recognised as any label holding a pixmap 400 pixels wide.
    for (const QLabel* l : window.findChildren<QLabel*>()) picture |= !l->pixmap().isNull() && l->pixmap().width() == 400;
    EXPECT_TRUE(picture) << "the game's title picture";
    const QString all = labelTexts().join("\n");
    // The version must appear after "версия" in some label and must not be empty, so an empty
    // string cannot pass.
    EXPECT_TRUE(all.contains("версия " + gameVersion())) << all.toStdString();
    EXPECT_FALSE(gameVersion().isEmpty());
    EXPECT_TRUE(all.contains("команда «Зоргант»")) << all.toStdString();
}

TEST_F(Author, ListsTheLicencesOfTheLibrariesTheGameShipsWith)
{
    const QString text = window.licences()->toPlainText();
    // The text box must hold licenceText() exactly, so the shown text and the text the other tests
    // read are one.
    EXPECT_EQ(text, licenceText());
    // "SDL2:" with its colon tells the SDL2 entry apart from "SDL2_mixer".
    for (const char* part : {"Qt 6", "SDL2_mixer", "SDL2:", "mpg123", "FluidSynth", "DejaVu", "License: LGPL-3", "License: zlib",
                             "License: BSD-3-clause", "License: LGPL-2.1", "Permission is granted to anyone"}) {
        EXPECT_TRUE(text.contains(part)) << part;
    }
    EXPECT_TRUE(window.licences()->isReadOnly());
}

// The window speaks Russian: its text opens with the game's own words, not a licence's.
TEST_F(Author, TheLicenceTextOpensInRussian)
{
    const QString text = licenceText();
    const qsizetype comment = text.indexOf("Comment:");
    ASSERT_GE(comment, 0);
    // The opening runs from just past "Comment:" (8 characters) to the first "\n ." after it, the
    // end of that paragraph.
    const QString opening = text.mid(comment + 8, text.indexOf("\n .", comment) - comment - 8);
    qsizetype cyrillic = 0, latin = 0;
    for (const QChar c : opening) {
        cyrillic += c.script() == QChar::Script_Cyrillic;
        latin += c.script() == QChar::Script_Latin;
    }
    // The opening passes only with more than ten Cyrillic letters for each Latin one, which still
    // leaves room for library names.
    EXPECT_GT(cyrillic, 10 * latin) << opening.toStdString();
    EXPECT_TRUE(text.contains("Вы можете устанавливать игру")) << "the game's own licence";
}

// The libraries a program or library file names as needed.
QStringList neededBy(const QString& file)
{
    // Runs `readelf -d` and keeps the bracketed names of the NEEDED entries, the libraries the
    // file names directly.
    QProcess readelf;
    readelf.start("readelf", {"-d", file});
    EXPECT_TRUE(readelf.waitForFinished()) << file.toStdString();
    QStringList needed;
    static const QRegularExpression entry(R"(\(NEEDED\).*\[(.+)\])");
    for (const QString& line : QString::fromUtf8(readelf.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch()) needed << m.captured(1);
    }
    return needed;
}

// Where the system finds a library a program links.
QString foundFor(const QString& program, const QString& library)
{
    QProcess ldd;
    ldd.start("ldd", {program});
    EXPECT_TRUE(ldd.waitForFinished());
    for (const QString& line : QString::fromUtf8(ldd.readAllStandardOutput()).split('\n')) {
        // An ldd line reads "name => path (address)", so the third word is the path the system
        // resolves.
        const QStringList words = line.simplified().split(' ');
        if (words.size() >= 3 && words[0] == library && words[1] == "=>") return words[2];
    }
    return {};
}

// The list cannot drift from what is shipped: the libraries it names are exactly those
// the game folder's programs link, with those the sound library brings in.
TEST(AuthorLibraries, AreTheOnesTheProgramsLink)
{
    const QDir folder(std::getenv("ZORGANT_GAME_DIR"));
    std::set<QString> linked;
    QString game;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        QFile f(file.filePath());
        // Only files whose first four bytes are the ELF signature are read; scripts and data are
        // skipped.
        if (!f.open(QIODevice::ReadOnly) || f.read(4) != QByteArray("\x7f" "ELF")) continue;
        if (file.fileName() == "Зоргант") game = file.filePath();
        for (const QString& library : neededBy(file.filePath())) linked.insert(library);
    }
    ASSERT_FALSE(game.isEmpty());
    ASSERT_TRUE(linked.count("libSDL2_mixer-2.0.so.0"));
    // The mixer's own path, resolved through the game program, is what lets its NEEDED entries be
    // read in turn.
    const QString mixer = foundFor(game, "libSDL2_mixer-2.0.so.0");
    ASSERT_FALSE(mixer.isEmpty());
    for (const QString& library : neededBy(mixer)) linked.insert(library);

    std::set<QString> listed;
    // Every "name.so.N" found on the licence text's "Files:" lines counts as listed.
    static const QRegularExpression library(R"(\S+\.so\.\d+)");
    for (const QString& line : licenceText().split('\n')) {
        if (!line.startsWith("Files:")) continue;
        for (auto it = library.globalMatch(line); it.hasNext();) listed.insert(it.next().captured());
    }
    const auto names = [](const std::set<QString>& set) { return QStringList(set.begin(), set.end()).join(' ').toStdString(); };
    // Both sets are sorted, and joined they make one string each, so a failure shows the whole of
    // both lists side by side.
    EXPECT_EQ(names(listed), names(linked));
    EXPECT_FALSE(linked.count("libQt6Network.so.6")) << "a password hash needs no network library";
}

TEST_F(Author, ClosesWithItsButtonOrEscape)
{
    // The button hides the window; it is shown again so that Escape is tested on a visible window
    // as well.
    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zorgant::author

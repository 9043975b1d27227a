// The encyclopedia's build: record sources, the GIF pictures made from the game's own
// pictures, and what the game folder ships — 25 records, their pictures and the help.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>

#include "game/frontend/encyclopedia_record.h"
#include "platform/base/text_file.h"
#include "tests/support/temp_folder.h"
#include "tools/encyc/compose.h"
#include "tools/encyc/gif_writer.h"
#include "tools/encyc/record_source.h"

namespace zorgant {
namespace {

using encyc::RecordSource;
using encyc::SourceError;

TEST(RecordSources, GiveTheRecordItsNumberPictureNameAndOneLineOfDescription)
{
    // The record's number comes from the file name ("07-tank.txt" gives 7). The name loses its
    // surrounding spaces. The pictures split on runs of spaces. The description's lines are
    // trimmed and joined with single spaces, and the blank line is dropped.
    const RecordSource r = encyc::parseRecordSource("# танк\n"
                                                    "gif: tank.gif\n"
                                                    "pictures: Image5.png  zdpic_01.png\n"
                                                    "name:  Танк \n"
                                                    "description:\n"
                                                    "Первая строка,\n"
                                                    "\n"
                                                    "  вторая строка.\n",
                                                    "07-tank.txt");
    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.gif, "tank.gif");
    EXPECT_EQ(r.pictures, (std::vector<std::string>{"Image5.png", "zdpic_01.png"}));
    EXPECT_EQ(r.name, "Танк");
    EXPECT_EQ(r.description, "Первая строка, вторая строка.");
}

TEST(RecordSources, AreRefusedWithWhatIsWrong)
{
    const char* const whole = "gif: a.gif\npictures: a.png\nname: А\ndescription:\nТекст.\n";
    // Each case pairs a source and its file name with a fragment the refusal must contain. The
    // first case is whole but its file name carries no number. The fifth names its gif through a
    // parent folder.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{whole, "tank.txt"}, "number"},
        {{"gif: a.gif\npictures: a.png\ndescription:\nТекст.\n", "1-a.txt"}, "name"},
        {{"gif: a.gif\nname: А\ndescription:\nТекст.\n", "1-a.txt"}, "pictures"},
        {{"pictures: a.png\nname: А\ndescription:\nТекст.\n", "1-a.txt"}, "gif"},
        {{"gif: ../a.gif\npictures: a.png\nname: А\ndescription:\nТекст.\n", "1-a.txt"}, "gif"},
        {{"gif: a.gif\npictures: a.png\nname: А\n", "1-a.txt"}, "description"},
        {{"gif: a.gif\ncolour: red\n", "1-a.txt"}, "unknown key"},
        {{"gif a.gif\n", "1-a.txt"}, "key: value"},
    };
    // A parse that returns is reported as a failure. A SourceError must mention its fragment, and
    // any other exception escapes and fails the test.
    for (const auto& [source, says] : cases) {
        try {
            encyc::parseRecordSource(source.first, source.second);
            ADD_FAILURE() << "accepted: " << source.first;
        } catch (const SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    }
}

// Converting to RGB32 makes the decoded pixels comparable with the source's RGB32 pixels. Data
// that fails to load gives a null image, so the size assertions that follow fail.
QImage decode(const std::vector<std::uint8_t>& gif)
{
    QImage image;
    image.loadFromData(gif.data(), static_cast<int>(gif.size()), "GIF");
    return image.convertToFormat(QImage::Format_RGB32);
}

// The picture is 10-by-15 blocks of four colours, chosen by (x / 10 + y / 15) % 4; for example,
// (25, 20) gives 2 + 1 = 3, the near-white. With so few colours the palette can hold them all, so
// every pixel must come back unchanged.
TEST(GifPictures, KeepAFewColoursExactly)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    const QColor colours[] = {QColor(255, 0, 0), QColor(12, 200, 40), QColor(0, 0, 0), QColor(250, 250, 250)};
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) picture.setPixelColor(x, y, colours[(x / 10 + y / 15) % 4]);
    }
    const std::vector<std::uint8_t> gif = encyc::encodeGif(picture);
    // This guards the six-byte signature comparison on the next line against a shorter result.
    ASSERT_GE(gif.size(), 6u);
    EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
    const QImage back = decode(gif);
    ASSERT_EQ(back.size(), picture.size());
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) ASSERT_EQ(back.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
    }
}

// The left half has 32 reds by 64 greens and the right half has 32 reds by 16 blues, 2560 colours
// in all. That is more than a GIF palette holds, so the encoder must reduce them while keeping
// each channel within 6.
TEST(GifPictures, EveryPixelTakesAColourCloseToItsOwn)
{
    // Two objects side by side with many shades each: no pixel may take the other's colour.
    QImage picture(128, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            picture.setPixelColor(x, y, x < 64 ? QColor(40 + x / 2, 90 + y, 30) : QColor(200 + y / 2, 20, 30 + x / 4));
        }
    }
    const QImage back = decode(encyc::encodeGif(picture));
    int worst = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            const QColor a = picture.pixelColor(x, y), b = back.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    }
    EXPECT_LE(worst, 6);
}

// The yellow square fills pixels 40 to 96 of a transparent 137-pixel sprite, centred on it. Pixel
// (116, 116) is expected to show it and (6, 116) to show the green ground. An opaque sprite covers
// the ground entirely. Four sprites are laid out two by two, so (60, 60) falls on the first and
// (116, 116) on the gap.
TEST(RecordPictures, StandOnTheGroundInTheViewersSquare)
{
    QImage ground(137, 137, QImage::Format_ARGB32);
    ground.fill(QColor(0, 160, 0));
    QImage sprite(137, 137, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    QPainter(&sprite).fillRect(40, 40, 57, 57, QColor(255, 255, 0));
    const QImage one = encyc::composeRecordPicture({sprite}, ground);
    ASSERT_EQ(one.size(), QSize(encyc::RecordPictureSize, encyc::RecordPictureSize));
    const QColor centre = one.pixelColor(116, 116), edge = one.pixelColor(6, 116);
    EXPECT_GT(centre.red(), 180);    // the object in the middle
    EXPECT_LT(edge.red(), 40);       // the ground round it
    EXPECT_GT(edge.green(), edge.blue());
    QImage deposit(137, 137, QImage::Format_ARGB32);
    deposit.fill(QColor(0, 0, 255));  // opaque: a piece of ground, it covers the square
    const QImage tile = encyc::composeRecordPicture({deposit}, ground);
    EXPECT_GT(tile.pixelColor(6, 116).blue(), 150);
    const QImage four = encyc::composeRecordPicture({sprite, sprite, sprite, sprite}, ground);
    EXPECT_GT(four.pixelColor(60, 60).red(), 180);  // the first of a 2 by 2 grid
    EXPECT_LT(four.pixelColor(116, 116).red(), 40); // the gap between them
}

// ZORGANT_GAME_DIR is set before main by the test environment, unless the caller's environment
// already set it.
std::filesystem::path gameFolder() { return std::getenv("ZORGANT_GAME_DIR"); }

// The sets make a repeated name or picture fail on its second record. A picture that does not load
// as a GIF is a null image, so it fails the size check.
TEST(ShippedEncyclopedia, HasTwentyFiveRecordsWithPicturesNamesAndDescriptions)
{
    std::set<std::string> names, pictures;
    for (int n = 0; n <= LastViewedRecord; ++n) {
        const EncRecord r = readEncRecord(gameFolder() / encFileName(n));
        EXPECT_FALSE(r.name.empty()) << n;
        EXPECT_TRUE(names.insert(r.name).second) << "twice: " << r.name;
        EXPECT_TRUE(pictures.insert(r.picture).second) << "twice: " << r.picture;
        // The description fills the viewer's label at most (about twenty lines).
        EXPECT_GT(characterCount(r.description), 100u) << n;
        EXPECT_LT(characterCount(r.description), 900u) << n;
        EXPECT_EQ(std::filesystem::path(r.picture).extension(), ".gif") << n;
        const QImage picture(QString::fromStdString((gameFolder() / r.picture).string()), "GIF");
        EXPECT_EQ(picture.size(), QSize(233, 233)) << r.picture;
    }
    // The file after the last viewed record must be absent, so the records stop at
    // LastViewedRecord.
    EXPECT_FALSE(std::filesystem::exists(gameFolder() / encFileName(LastViewedRecord + 1)));
    // Every one of these things must be named by some record.
    for (const char* thing : {"Танк", "Разведчик", "Чёрная смерть", "ЗОТ-1.1", "Ракетница", "Рабочая машина", "Мегатанк", "НЛО",
                              "Человек", "Строительный Центр", "Завод Машин", "Завод Вооружения", "Пушка", "ПР-1", "СРП",
                              "Смерть", "Маленькая ракетница", "Ремонтный ящик", "Алюминий", "Энергия", "Вещество Х11"}) {
        EXPECT_TRUE(names.count(thing)) << thing;
    }
}

TEST(ShippedHelp, IsInTheGamesCodePageAndNamesEveryHotKey)
{
    // The lines are joined with newlines so that each key is searched for in the whole text. The
    // dash after a single letter makes a key's own entry match, not a capital letter inside
    // another word.
    const std::vector<std::string> lines = readTextLines(gameFolder() / "HELP.txt");
    ASSERT_GT(lines.size(), 40u);
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F8", "Shift+F7", "Shift+F", "Esc", "Стрелки", "K —", "G —", "H —",
                            "P —", "C —", "T —", "W, A, S, D"}) {
        EXPECT_NE(all.find(key), std::string::npos) << key;
    }
    for (const char* topic : {"ЦЕЛЬ", "ЭКОНОМИКА", "КАМПАНИЯ"}) EXPECT_NE(all.find(topic), std::string::npos) << topic;
}

}  // namespace
}  // namespace zorgant

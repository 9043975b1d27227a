// Binary records and text files: positions, widths, zeros past the end, in-place
// writes that keep the untouched bytes, the code page and the line ends.
#include <gtest/gtest.h>

#include "platform/base/binary_record.h"
#include "platform/base/game_error.h"
#include "platform/base/text_file.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(BinaryRecord, MissingFileIsCreatedEmptyAndReadsZeros)
{
    TempFolder folder;
    const BinaryRecord record = BinaryRecord::open("new.bin");
    EXPECT_TRUE(std::filesystem::exists("new.bin"));
    EXPECT_EQ(std::filesystem::file_size("new.bin"), 0u);
    EXPECT_EQ(record.byteAt(1), 0);
    EXPECT_EQ(record.int16At(100), 0);
    EXPECT_EQ(record.int64At(7), 0);
}

TEST(BinaryRecord, FieldsAreLittleEndianSignedAtOneBasedPositions)
{
    BinaryRecord record = BinaryRecord::inMemory();
    record.putInt16(3, -600);
    record.putInt32(5, -123456789);
    record.putInt64(9, 51250000LL);
    record.putByte(17, 200);
    ASSERT_EQ(record.size(), 17u);
    EXPECT_EQ(record.bytes()[0], 0);  // position 1 was never written
    EXPECT_EQ(record.bytes()[2], 0xA8);
    EXPECT_EQ(record.bytes()[3], 0xFD);
    EXPECT_EQ(record.int16At(3), -600);
    EXPECT_EQ(record.int32At(5), -123456789);
    EXPECT_EQ(record.int64At(9), 51250000LL);
    EXPECT_EQ(record.byteAt(17), 200);
}

TEST(BinaryRecord, ReadingAcrossTheEndFillsWithZeros)
{
    BinaryRecord record = BinaryRecord::inMemory({0x34, 0x12, 0x7F});
    EXPECT_EQ(record.int16At(1), 0x1234);
    EXPECT_EQ(record.int16At(3), 0x007F);  // the high byte lies past the end
    EXPECT_EQ(record.int32At(2), 0x7F12);
}

TEST(BinaryRecord, PositionZeroIsARunTimeError)
{
    BinaryRecord record = BinaryRecord::inMemory();
    EXPECT_THROW(record.byteAt(0), GameError);
    EXPECT_THROW(record.putInt16(0, 1), GameError);
}

TEST(BinaryRecord, SavingInPlaceKeepsBytesItDoesNotWriteAndLeavesNoScratchFile)
{
    TempFolder folder;
    writeBytes("rec.bin", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    BinaryRecord record = BinaryRecord::open("rec.bin");
    record.putInt16(3, 0x2211);
    record.save();
    EXPECT_EQ(fileBytes("rec.bin"), (std::vector<unsigned char>{1, 2, 0x11, 0x22, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(std::filesystem::exists("rec.bin.new"));
}

TEST(BinaryRecord, AFailedSaveLeavesTheOldFileWhole)
{
    TempFolder folder;
    writeBytes("rec.bin", {9, 9, 9});
    BinaryRecord record = BinaryRecord::open("rec.bin");
    record.putByte(1, 1);
    std::filesystem::create_directory("rec.bin.new");  // the scratch copy cannot be made
    EXPECT_THROW(record.save(), GameError);
    EXPECT_EQ(fileBytes("rec.bin"), (std::vector<unsigned char>{9, 9, 9}));
}

TEST(TextFile, LinesAreWrittenInTheCyrillicCodePageWithCrLf)
{
    TempFolder folder;
    writeTextLines("t.txt", {"ЗОТ - 1.1", "abc"});
    EXPECT_EQ(fileBytes("t.txt"), (std::vector<unsigned char>{0xC7, 0xCE, 0xD2, ' ', '-', ' ', '1', '.', '1', '\r', '\n', 'a', 'b', 'c', '\r', '\n'}));
    EXPECT_EQ(readTextLines("t.txt"), (std::vector<std::string>{"ЗОТ - 1.1", "abc"}));
}

TEST(TextFile, ReadsBareLineFeedsAndALastLineWithoutEnd)
{
    TempFolder folder;
    writeBytes("t.txt", {'a', '\n', 0xB8, '\r', '\n', 'z'});
    EXPECT_EQ(readTextLines("t.txt"), (std::vector<std::string>{"a", "ё", "z"}));
}

TEST(TextFile, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1251("Я😀b"), "\xDF?b");
    EXPECT_EQ(fromCp1251(toCp1251("Вещество Х11 ёЁ№")), "Вещество Х11 ёЁ№");
}

TEST(TextFile, AppendingCreatesTheFile)
{
    TempFolder folder;
    appendTextLines("a.txt", {});
    EXPECT_TRUE(std::filesystem::exists("a.txt"));
    appendTextLines("a.txt", {"x"});
    appendTextLines("a.txt", {"y"});
    EXPECT_EQ(readTextLines("a.txt"), (std::vector<std::string>{"x", "y"}));
}

TEST(TextFile, FirstInputItemStopsAtTheCommaAndDropsLeadingBlanks)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ЗОТ - 1.1", "ЗОТ - 1.1"}, {"  Петя, Вася", "Петя"}, {"", ""},           {"   ", ""},
        {",abc", ""},               {"\"a,b\" c", "a,b"},     {"name  ", "name  "},
    };
    for (const auto& [line, item] : cases) EXPECT_EQ(firstInputItem(line), item) << line;
}

}  // namespace
}  // namespace zorgant

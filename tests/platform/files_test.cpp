// Binary records and text files: positions, widths, zeros past the end, in-place
// writes that keep the untouched bytes, the code page and the line ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "platform/base/binary_record.h"
#include "platform/base/game_error.h"
#include "platform/base/text_file.h"
#include "tests/support/interrupted_write.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(BinaryRecord, AMissingFileReadsZerosAndAppearsOnlyWithItsFirstSave)
{
    TempFolder folder;
    BinaryRecord record = BinaryRecord::open("new.bin");
    EXPECT_FALSE(std::filesystem::exists("new.bin"));
    EXPECT_EQ(record.byteAt(1), 0);
    EXPECT_EQ(record.int16At(100), 0);
    EXPECT_EQ(record.int64At(7), 0);
    record.putByte(2, 7);
    record.save();
    EXPECT_EQ(fileBytes("new.bin"), (std::vector<unsigned char>{0, 7}));
}

TEST(BinaryRecord, ARecordThatAScreenOpensAtItsStartIsCreatedEmpty)
{
    TempFolder folder;
    createFileIfMissing("file.bin");
    EXPECT_TRUE(std::filesystem::exists("file.bin"));
    EXPECT_EQ(std::filesystem::file_size("file.bin"), 0u);
    writeBytes("file.bin", {1, 2});
    createFileIfMissing("file.bin");
    EXPECT_EQ(fileBytes("file.bin"), (std::vector<unsigned char>{1, 2}));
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

// A folder where a file of the game should be, a file that cannot be read: every shared
// file helper reports it as the game's run-time error and nothing else.
TEST(GameFiles, EveryFailureIsTheGamesRunTimeError)
{
    TempFolder folder;
    std::filesystem::create_directory("dir.bin");
    std::filesystem::create_directory("dir.txt");
    std::filesystem::create_directory("dir.bin.new");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"read a folder", [] { readWholeFile("dir.bin"); }},
        {"open a folder", [] { BinaryRecord::open("dir.bin"); }},
        {"open a missing file that must exist", [] { BinaryRecord::openExisting("none.bin"); }},
        {"replace a folder", [] { BinaryRecord::inMemory({1}).saveAs("dir.txt"); }},
        {"replace where the scratch copy cannot be made", [] { BinaryRecord::inMemory({1}).saveAs("dir.bin"); }},
        {"read lines of a folder", [] { readTextLines("dir.txt"); }},
        {"write lines over a folder", [] { writeTextLines("dir.txt", {"a"}); }},
        {"append lines to a folder", [] { appendTextLines("dir.txt", {"a"}); }},
        {"delete a folder", [] { deleteFile("dir.txt"); }},
        {"delete a missing file", [] { deleteFile("none.bin"); }},
        {"write into a missing folder", [] { writeTextLines("none/a.txt", {"a"}); }},
    };
    for (const auto& [what, operation] : cases) {
        try {
            operation();
            ADD_FAILURE() << what << ": no error";
        } catch (const GameError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": " << e.what();
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory("dir.txt"));
}

// A writer killed after any step of its work leaves the complete old file or the complete
// new one, never a torn or empty one; the scratch copy it leaves goes with the next write.
TEST(BinaryRecord, AWriterKilledAtAnyStepLeavesTheOldFileOrTheNewOne)
{
    const std::vector<unsigned char> oldBytes(100000, 1), newBytes(140000, 2);
    for (const bool existed : {false, true}) {
        TempFolder folder;
        if (existed) writeBytes("game.sav", oldBytes);
        int killed = 0;
        for (int step = 1;; ++step) {
            const testing::WriteEnd end = testing::killedAfter(step, [&] { replaceFileAtomically("game.sav", newBytes); });
            ASSERT_NE(end, testing::WriteEnd::Failed);
            if (end == testing::WriteEnd::Finished) break;
            ++killed;
            if (existed || std::filesystem::exists("game.sav")) {
                const std::vector<unsigned char> found = fileBytes("game.sav");
                EXPECT_TRUE((existed && found == oldBytes) || found == newBytes)
                    << "killed after step " << step << ": " << found.size() << " bytes";
            }
            if (existed) writeBytes("game.sav", oldBytes);
            std::error_code ec;
            if (!existed) std::filesystem::remove("game.sav", ec);
        }
        EXPECT_GT(killed, 5);  // the writer was stopped in the middle of its parts too
        EXPECT_EQ(fileBytes("game.sav"), newBytes);
        EXPECT_FALSE(std::filesystem::exists("game.sav.new"));
    }
}

TEST(BinaryRecord, ScratchCopiesOfInterruptedWritesAreRemovedByTheNextWrite)
{
    TempFolder folder;
    writeBytes("abc.sav.new", {1});
    writeBytes("file.bin.new", {2});
    writeBytes("keep.txt", {3});
    writeTextLines("SVNAME.txt", {"x"});
    EXPECT_FALSE(std::filesystem::exists("abc.sav.new"));
    EXPECT_FALSE(std::filesystem::exists("file.bin.new"));
    EXPECT_TRUE(std::filesystem::exists("keep.txt"));
}

// Writers in one folder (the game beside the simulator, a build compiling several maps at
// once) leave each other's scratch copies alone while they are being written.
TEST(BinaryRecord, AScratchCopyBeingWrittenIsNoLeftover)
{
    TempFolder folder;
    writeBytes("other.map.new", {1, 2});
    const int writer = ::open("other.map.new", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);  // as its writer holds it
    writeTextLines("SVNAME.txt", {"x"});
    EXPECT_EQ(fileBytes("other.map.new"), (std::vector<unsigned char>{1, 2}));
    ::close(writer);
    writeTextLines("SVNAME.txt", {"y"});
    EXPECT_FALSE(std::filesystem::exists("other.map.new"));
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

TEST(TextFile, LinesAreCutAtLineFeedsOnlyWhateverTheBytesAroundThem)
{
    // A carriage return counts only right before a line feed; the code page's one
    // undefined byte reads as a question mark.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"a\r\rb\r\n", {"a\r\rb"}},
        {"\r\n\r\n", {"", ""}},
        {"x\x98y\n\xC0\r", {"x?y", "А\r"}},
        {"\n", {""}},
        {"", {}},
    };
    for (const auto& [bytes, lines] : cases) EXPECT_EQ(decodeTextLines(bytes), lines) << bytes;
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

// Every file the game reads is read only when it is a regular file of a sensible size for
// its kind: a named pipe or a huge file in its place is refused at once, never waited
// on or swallowed whole. The records' writers write the record's own bytes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "game/frontend/encyclopedia_record.h"
#include "game/frontend/end_record.h"
#include "game/frontend/help.h"
#include "game/frontend/launch_record.h"
#include "game/frontend/sound_handoff.h"
#include "platform/base/binary_record.h"
#include "platform/base/game_error.h"
#include "platform/base/settings.h"
#include "platform/base/text_file.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::writeBytes;

struct Reader {
    const char* file;
    std::size_t limit;
    std::function<void()> read;
};

// What the game reads, file by file, as the screens read it.
const Reader Readers[] = {
    {"file.bin", LargestRecord, [] { readLaunchRecord("file.bin"); }},
    {"name.txt", LargestRecord, [] { readPlayerName("name.txt"); }},
    {"data.bin", LargestRecord, [] { readSoundHandoff("data.bin"); }},
    {"konec.bin", LargestRecord, [] { readEndRecord("konec.bin"); }},
    {"7.enc", LargestRecord, [] { readEncRecord("7.enc"); }},
    {"settings.ini", LargestRecord, [] { readSetting("console/armour"); }},
    {HelpFileName, LargestText, [] { readTextLines(HelpFileName); }},
    {"SVNAME.txt", LargestText, [] { readTextLines("SVNAME.txt"); }},
    {"Полигон.map", LargestFile, [] { BinaryRecord::openExisting("Полигон.map"); }},
    {"Miss1.mis", LargestFile, [] { BinaryRecord::openExisting("Miss1.mis"); }},
};

// Lines of text, so that every kind takes the bytes as a file of its own.
std::vector<unsigned char> filler(std::size_t size)
{
    std::vector<unsigned char> bytes(size, 'x');
    for (std::size_t i = 1; i < size; i += 64) bytes[i] = '\n';
    return bytes;
}

TEST(GameFiles, ANamedPipeInPlaceOfAFileIsRefusedAtOnce)
{
    for (const Reader& r : Readers) {
        TempFolder folder;
        ASSERT_EQ(::mkfifo(r.file, 0644), 0) << r.file;
        EXPECT_THROW(r.read(), GameError) << r.file;
    }
}

TEST(GameFiles, AFileLargerThanItsKindIsRefusedAndOneAtTheLimitIsRead)
{
    for (const Reader& r : Readers) {
        TempFolder folder;
        writeBytes(r.file, filler(r.limit));
        EXPECT_NO_THROW(r.read()) << r.file;
        writeBytes(r.file, filler(r.limit + 1));
        EXPECT_THROW(r.read(), GameError) << r.file;
    }
}

TEST(GameFiles, TheLimitNamesTheFileInItsError)
{
    TempFolder folder;
    writeBytes("file.bin", filler(LargestRecord + 1));
    try {
        readLaunchRecord("file.bin");
        FAIL() << "an oversized launch record was read";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("file.bin"), std::string::npos) << e.what();
    }
}

TEST(GameFiles, ARecordsWriterWritesOnlyTheRecordsBytesAndKeepsItsGaps)
{
    struct Writer {
        const char* file;
        std::size_t size;
        std::size_t gap;  // a byte inside the record that no field covers, or 0
        std::function<void()> write;
    };
    const Writer writers[] = {
        {"file.bin", 17, 2, [] { writeLaunchRecord(LaunchRecord{}, "file.bin"); }},
        {"data.bin", 4, 0, [] { writeSoundHandoff(SoundHandoff{}, "data.bin"); }},
        {"konec.bin", 4, 0, [] { writeEndRecord(EndRecord{}, "konec.bin"); }},
    };
    for (const Writer& w : writers) {
        TempFolder folder;
        writeBytes(w.file, std::vector<unsigned char>(w.size + 1000, 0xAB));
        w.write();
        const std::vector<unsigned char> bytes = fileBytes(w.file);
        EXPECT_EQ(bytes.size(), w.size) << w.file;
        if (w.gap != 0) {
            EXPECT_EQ(bytes.at(w.gap - 1), 0xAB) << w.file;
        }
    }
}

}  // namespace
}  // namespace zorgant

// The player's own folder for a game installed where the player cannot write: where it
// lies, what is copied and what is linked, and what a later start brings in or leaves.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "game/frontend/player_folder.h"
#include "platform/base/game_error.h"
#include "tests/support/interrupted_write.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::killedAfter;
using testing::TempFolder;
using testing::WriteEnd;
using testing::writeBytes;

std::string text(const fs::path& file)
{
    const auto bytes = fileBytes(file);
    return {bytes.begin(), bytes.end()};
}

TEST(PlayerFolder, LiesInTheXdgDataDirectory)
{
    struct Case {
        const char* xdg;
        const char* home;
        fs::path place;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/zorgant"},
        {nullptr, "/home/p", "/home/p/.local/share/zorgant"},
        {"relative/dir", "/home/p", "/home/p/.local/share/zorgant"},  // only an absolute path counts
        {"", "/home/p", "/home/p/.local/share/zorgant"},
        {nullptr, nullptr, ""},
        {nullptr, "somewhere", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(playerFolderPlace(c.xdg, c.home), c.place) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
}

struct PlayerFolderCopy : ::testing::Test {
    TempFolder root;
    fs::path game = root.path() / "game";
    fs::path mine = root.path() / "data" / "zorgant";

    void SetUp() override
    {
        fs::create_directories(game / "pictures");
        std::ofstream(game / "pictures" / "title.png") << "picture";
        std::ofstream(game / "Полигон.map") << "map";
        std::ofstream(game / "SVNAME.txt") << "";
        std::ofstream(game / "0.enc") << "record";
        std::ofstream(game / "settings.ini") << "[Limbus]";
        std::ofstream(game / "intro.mp3") << "music";
        std::ofstream(game / "Miss1.mis") << "mission";
        std::ofstream(game / "Зоргант") << "program";
    }
};

TEST_F(PlayerFolderCopy, WhatTheGameWritesIsCopiedAndWhatItReadsIsLinked)
{
    preparePlayerFolder(game, mine);
    for (const char* copied : {"Полигон.map", "SVNAME.txt", "0.enc", "settings.ini"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mine / copied))) << copied;
        EXPECT_EQ(text(mine / copied), text(game / copied)) << copied;
    }
    for (const char* linked : {"pictures", "intro.mp3", "Miss1.mis", "Зоргант"}) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(mine / linked))) << linked;
        EXPECT_EQ(fs::read_symlink(mine / linked), game / linked) << linked;
    }
    EXPECT_EQ(text(mine / "pictures" / "title.png"), "picture");
}

// An earlier start linked the settings file, which Лимбус writes: the link becomes the
// player's own copy; links to what the game only reads stay.
TEST_F(PlayerFolderCopy, ALinkAnEarlierStartMadeToAFileThePlayerWritesBecomesACopy)
{
    preparePlayerFolder(game, mine);
    fs::remove(mine / "settings.ini");
    fs::create_symlink(game / "settings.ini", mine / "settings.ini");
    preparePlayerFolder(game, mine);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mine / "settings.ini")));
    EXPECT_EQ(text(mine / "settings.ini"), "[Limbus]");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(mine / "Miss1.mis")));
}

TEST_F(PlayerFolderCopy, ALaterStartKeepsThePlayersFilesAndBringsInWhatIsNew)
{
    preparePlayerFolder(game, mine);
    std::ofstream(mine / "Полигон.map") << "edited by the player";
    std::ofstream(mine / "file.bin") << "settings";
    std::ofstream(mine / "my.sav") << "saved";
    // The game was updated: a new map, a new sound, and a mission taken away.
    std::ofstream(game / "Новая.map") << "new map";
    std::ofstream(game / "new.mp3") << "new sound";
    fs::remove(game / "Miss1.mis");
    preparePlayerFolder(game, mine);
    EXPECT_EQ(text(mine / "Полигон.map"), "edited by the player");
    EXPECT_EQ(text(mine / "file.bin"), "settings");
    EXPECT_EQ(text(mine / "my.sav"), "saved");
    EXPECT_EQ(text(mine / "Новая.map"), "new map");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(mine / "new.mp3")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(mine / "Miss1.mis"))) << "the dead link is gone";
}

// A start cut short (the game killed, the machine switched off, the disk full) while it
// copies the player's files: whatever it left, each copy in the player's folder is either
// missing or complete, never a torn one that later starts would keep as the player's own,
// and the next start ends with every copy complete.
struct InterruptedPlayerFolderCopy : PlayerFolderCopy {
    const std::vector<const char*> copied{"Полигон.map", "Арена.map", "SVNAME.txt", "0.enc"};

    void SetUp() override
    {
        PlayerFolderCopy::SetUp();
        // Maps as long as real ones, so that they are written in several parts.
        std::size_t seed = 0;
        for (const char* map : {"Полигон.map", "Арена.map"}) {
            std::vector<unsigned char> bytes(150000);
            seed += 1;
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>((i * 7 + seed) % 256);
            writeBytes(game / map, bytes);
        }
    }
    void expectComplete(const char* file, const std::string& when) const
    {
        EXPECT_TRUE(fileBytes(mine / file) == fileBytes(game / file))
            << file << ": " << fileBytes(mine / file).size() << " bytes of " << fileBytes(game / file).size() << ", " << when;
    }
    void expectNoTornCopy(const std::string& when) const
    {
        for (const char* file : copied) {
            if (fs::exists(fs::symlink_status(mine / file))) expectComplete(file, when);
        }
    }
    void expectCompleteCopiesAfterTheNextStart(const std::string& when) const
    {
        preparePlayerFolder(game, mine);
        for (const char* file : copied) expectComplete(file, when);
        for (const auto& entry : fs::directory_iterator(mine)) EXPECT_NE(entry.path().extension(), ".new") << entry.path() << ", " << when;
    }
};

TEST_F(InterruptedPlayerFolderCopy, AStartKilledAtAnyStepOfTheCopyLeavesNoTornCopy)
{
    WriteEnd end = WriteEnd::Killed;
    int step = 0;
    while (end == WriteEnd::Killed) {
        step += 1;
        fs::remove_all(mine);
        end = killedAfter(step, [this] { preparePlayerFolder(game, mine); });
        const std::string when = "killed after step " + std::to_string(step);
        expectNoTornCopy(when);
        expectCompleteCopiesAfterTheNextStart(when);
    }
    EXPECT_EQ(end, WriteEnd::Finished);
    // Every copy goes through the steps of the game's writer: two maps in several parts each.
    EXPECT_GT(step, 20);
}

TEST_F(InterruptedPlayerFolderCopy, AStartOnAFullDiskLeavesNoTornCopy)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // No file may grow past 100000 bytes: the first map does not fit.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100000, 100000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            preparePlayerFolder(game, mine);
        } catch (const GameError&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the start fails with the game's error";
    expectNoTornCopy("the disk full");
    expectCompleteCopiesAfterTheNextStart("the disk full");
}

TEST_F(PlayerFolderCopy, AFolderThatCannotBeMadeIsAnError)
{
    std::ofstream(root.path() / "data") << "a file where the folder should go";
    EXPECT_THROW(preparePlayerFolder(game, mine), GameError);
}

TEST_F(PlayerFolderCopy, AWritableGameFolderIsUsedAsItIs)
{
    fs::current_path(game);
    EXPECT_EQ(usePlayerFolder(), game);
    EXPECT_EQ(fs::current_path(), game);
    EXPECT_FALSE(fs::exists(mine));
}

}  // namespace
}  // namespace zorgant

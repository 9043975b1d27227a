// Every sound and picture file the game names is one the build makes into the game
// folder: a name the generator does not know, or a file the build did not leave there,
// would fail only in play (a silent phrase, an empty sprite, a page without its picture).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/frontend/encyclopedia_record.h"
#include "game/frontend/sound_files.h"
#include "game/games/console_phrases.h"
#include "game/render/picture_catalogue.h"
#include "tools/assetgen/sounds/catalogue.h"

namespace fs = std::filesystem;
using namespace zorgant;

namespace {

fs::path gameFolder() { return std::getenv("ZORGANT_GAME_DIR"); }

// A file the build wrote: there, a plain file, and not empty.
::testing::AssertionResult builtFile(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return ::testing::AssertionFailure() << file << " is not in the game folder";
    if (fs::file_size(file, ec) == 0) return ::testing::AssertionFailure() << file << " is empty";
    return ::testing::AssertionSuccess();
}

// Every sound file the game plays: its screens' and its console phrases'.
std::vector<std::string> soundsTheGameNames()
{
    std::vector<std::string> names(SoundFiles.begin(), SoundFiles.end());
    for (const ConsolePhrase& phrase : ConsolePhraseTable) names.emplace_back(phrase.soundFile);
    return names;
}

TEST(NamedFiles, EverySoundTheGamePlaysIsMadeByTheGeneratorIntoTheGameFolder)
{
    std::set<std::string> generated;
    for (const assetgen::SoundEntry& entry : assetgen::soundCatalogue()) generated.emplace(entry.fileName);
    for (const std::string& name : soundsTheGameNames()) {
        SCOPED_TRACE(name);
        // A file left in the folder by an earlier build proves nothing: the generator
        // must make it now.
        EXPECT_TRUE(generated.contains(name)) << "the sound generator makes no " << name;
        EXPECT_TRUE(builtFile(gameFolder() / name));
    }
}

TEST(NamedFiles, EveryPictureOfTheCatalogueIsInTheGameFolder)
{
    for (forms::PictureId id = 0; id < pictures::PictureCount; ++id) {
        const std::string file = pictures::fileName(id);
        ASSERT_FALSE(file.empty()) << id;
        EXPECT_TRUE(builtFile(gameFolder() / file));
    }
}

TEST(NamedFiles, EveryEncyclopediaPageNamesAPictureOfTheGameFolder)
{
    for (int n = 0; n <= LastViewedRecord; ++n) {
        SCOPED_TRACE(encFileName(n));
        const EncRecord record = readEncRecord(gameFolder() / encFileName(n));
        ASSERT_FALSE(record.picture.empty());
        EXPECT_FALSE(fs::path(record.picture).has_parent_path()) << "a shipped page takes its picture from the game folder";
        EXPECT_TRUE(builtFile(gameFolder() / record.picture));
    }
}

}  // namespace

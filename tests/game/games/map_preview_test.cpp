// The preview beside the file panel: a chosen map shows its picture and, for a shipped
// map, its description; it goes with the panel, and the panel does what it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "game/games/battlefield_file.h"
#include "platform/base/text_file.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::TempFolder;
using testing::TestProgram;

std::filesystem::path gameDir() { return std::getenv("ZORGANT_GAME_DIR"); }
const char* const ShippedMaps[] = {"Полигон.map", "Равнина.map", "Россыпи.map", "Твердыня.map", "Штурм.map"};

struct MapPreviewPanel : ::testing::Test {
    TempFolder folder;
    TestProgram t;
    Form3* s = nullptr;

    void SetUp() override
    {
        writeTextLines("SVNAME.txt", {});
        s = &testing::startBlankBattle(t);
        s->files.Command14_Click();
    }
    // Picks the list's entry of the given name, as a click on it does.
    void choose(const std::string& name)
    {
        const std::vector<std::string>& files = s->files.File1.files();
        const auto found = std::find(files.begin(), files.end(), name);
        ASSERT_NE(found, files.end()) << name << " is not in the list";
        s->files.File1.pick(static_cast<int>(found - files.begin()));
    }
    std::uint32_t pixelOfCell(int x, int y) const { return s->files.preview.Picture.canvas->pixelAtUnits(x + 0.5, y + 0.5); }
};

TEST_F(MapPreviewPanel, EveryShippedMapShowsItsPictureAndItsDescriptionBesideThePanel)
{
    for (const char* map : ShippedMaps) std::filesystem::copy_file(gameDir() / map, map);
    s->files.Saveorload_Click();
    for (const char* map : ShippedMaps) {
        SCOPED_TRACE(map);
        choose(map);
        EXPECT_EQ(s->files.filenam.text(), map);  // the panel's own part is as it was
        ASSERT_TRUE(s->files.preview.Panel.visible);
        const std::string stem = std::filesystem::path(map).stem().string();
        EXPECT_EQ(s->files.preview.Description.caption.rfind(stem + ": ", 0), 0u) << s->files.preview.Description.caption;
        // Beside the panel, not over it.
        const forms::Control& p = s->files.preview.Panel;
        EXPECT_TRUE(p.left + p.width <= s->files.Sandl.left || p.left >= s->files.Sandl.left + s->files.Sandl.width);
        // The player's construction centre in the player's colour, where the map has it.
        Battle b;
        readBattlefield(b, BinaryRecord::openExisting(map).reader(), BattlefieldVariant::Map);
        for (int r = 1; r <= 100; ++r) {
            const BuildingRow& k = b.BuildingTable[r];
            if (!k.standing() || k.Kind != BuildingConstructionCentre) continue;
            EXPECT_EQ(pixelOfCell(k.X + 1, k.Y), k.Side == SidePlayer ? 0x3ce63cu : 0xf03228u) << "building row " << r;
        }
    }
}

TEST_F(MapPreviewPanel, APlayersOwnMapShowsItsPictureWithoutADescription)
{
    std::filesystem::copy_file(gameDir() / "Россыпи.map", "моя.map");
    s->files.Saveorload_Click();
    choose("моя.map");
    ASSERT_TRUE(s->files.preview.Panel.visible);
    EXPECT_EQ(s->files.preview.Description.caption, "");
    EXPECT_EQ(mapDescription("моя.map"), "");
}

TEST_F(MapPreviewPanel, ThePreviewGoesWithThePanelAndNeverShowsForSavedGamesOrBrokenFiles)
{
    std::filesystem::copy_file(gameDir() / "Полигон.map", "Полигон.map");
    s->files.Saveorload_Click();
    choose("Полигон.map");
    ASSERT_TRUE(s->files.preview.Panel.visible);
    s->files.Command14_Click();  // "Отмена"
    s->files.preview.Follow.onTimer();
    EXPECT_FALSE(s->files.preview.Panel.visible);
    EXPECT_FALSE(s->files.preview.Follow.enabled);

    // A saved game's list shows no preview.
    writeTextLines("старая.sav", {"не игра"});
    s->Command9_Click();
    choose("старая.sav");
    EXPECT_FALSE(s->files.preview.Panel.visible);

    // A file named as a map that is no map leaves the preview away and the panel open.
    s->files.Command14_Click();
    writeTextLines("пустая.map", {});
    std::filesystem::resize_file("пустая.map", 0);
    s->files.Saveorload_Click();
    choose("пустая.map");
    EXPECT_TRUE(s->files.Sandl.visible);
    EXPECT_EQ(s->files.filenam.text(), "пустая.map");
}

}  // namespace
}  // namespace zorgant

// Screen models: list patterns, change events raised by values, and the life of screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "platform/forms/application.h"
#include "platform/forms/canvas.h"
#include "tests/support/temp_folder.h"

namespace zorgant::forms {
namespace {

// Each row is name, pattern and expected match. Case is ignored, so "abc.MAP" fits "*.map". A "*"
// may match nothing, so ".map" fits, and "readme" fits "*.*" without any dot. A "?" takes exactly
// one character, so "xy.sav" fails "?.sav". The pattern has to reach the end of the name, so
// "abc.map.bak" fails "*.map". The last row checks a name with non-ASCII letters.
TEST(FileList, PatternsMatchLikeTheGamesFileLists)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"abc.map", "*.map", true},   {"abc.MAP", "*.map", true},  {"abc.sav", "*.map", false},
        {"abc.map.bak", "*.map", false}, {"readme", "*.*", true},  {"x.sav", "?.sav", true},
        {"xy.sav", "?.sav", false},   {".map", "*.map", true},     {"карта.map", "*.map", true},
    };
    // The name and pattern go into the failure message so that a failing row can be found in the
    // table.
    for (const auto& [name, pattern, match] : cases) EXPECT_EQ(matchesPattern(name, pattern), match) << name << " " << pattern;
}

// Builds a form with one control of each kind the tests use. The counters record how often the
// application runs Form_Load and Form_Unload on this object.
struct Screen : Form {
    Screen(Application& app) : Form(app, "Screen") {}
    FileListBox File1{*this, "File1"};
    ScrollBar bar{*this, "bar", ScrollBar::Orientation::Horizontal};
    CheckBox box{*this, "box"};
    int loads = 0, unloads = 0;
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
};

TEST(FileList, SettingThePatternReadsTheFolderAfreshSorted)
{
    testing::TempFolder folder;
    Application app;
    Screen& s = app.screen<Screen>();
    // The files are made by relative name inside the temporary folder, which is where the listing
    // reads.
    std::ofstream("b.map").put('x');
    std::ofstream("a.map").put('x');
    std::ofstream("c.sav").put('x');
    // A folder whose name fits "*.map" must not appear, because only files are listed.
    std::filesystem::create_directory("d.map");
    s.File1.setPattern("*.map");
    // The listing is sorted by name, although b.map was written before a.map.
    EXPECT_EQ(s.File1.files(), (std::vector<std::string>{"a.map", "b.map"}));
    // Index 1 of the sorted listing {"a.map", "b.map"} is b.map.
    s.File1.pick(1);
    EXPECT_EQ(s.File1.fileName(), "b.map");
    std::ofstream("0.map").put('x');
    // Setting the same pattern again still reads the folder again. "0.map" sorts first because '0'
    // comes before 'a'.
    s.File1.setPattern("*.map");
    EXPECT_EQ(s.File1.files().front(), "0.map");
    EXPECT_EQ(s.File1.fileName(), "");  // a new listing has nothing chosen
}

TEST(Controls, ValuesRaiseTheirEventOnlyWhenTheyChange)
{
    Application app;
    Screen& s = app.screen<Screen>();
    int changes = 0, clicks = 0;
    s.bar.min = -5000;
    s.bar.max = -1;
    s.bar.onChange = [&] { ++changes; };
    s.box.onClick = [&] { ++clicks; };
    // Counted changes: the first -50 raises once, the repeated -50 raises nothing, and 7 is held
    // to max -1, which differs from -50 and raises again, so the total is 2.
    s.bar.setValue(-50);
    s.bar.setValue(-50);
    s.bar.setValue(7);  // beyond the range: kept at its end
    EXPECT_EQ(s.bar.value(), -1);
    EXPECT_EQ(changes, 2);
    // The check box raises onClick when its value changes, not on every store. 1 raises, 1 again
    // does not, and 0 raises, so the total is 2.
    s.box.setValue(1);
    s.box.setValue(1);
    s.box.setValue(0);
    EXPECT_EQ(clicks, 2);
}

TEST(Application, AScreenLoadsOnceAndAnUnloadedOneComesBackFresh)
{
    Application app;
    Screen& first = app.screen<Screen>();
    first.show();
    // A second show of a form that is already loaded does not run Form_Load again.
    first.show();
    EXPECT_EQ(first.loads, 1);
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(app.loadedForms().size(), 1u);
    // Unloading runs Form_Unload once and removes the form from loadedForms, so loadedScreen no
    // longer finds it.
    first.unload();
    EXPECT_EQ(first.unloads, 1);
    EXPECT_TRUE(app.loadedForms().empty());
    EXPECT_EQ(app.loadedScreen<Screen>(), nullptr);
    // After an unload, screen<>() builds a new object rather than reusing the old one.
    Screen& second = app.screen<Screen>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.loads, 0);
    app.collectUnloaded();  // frees the first one; the second stays
    second.show();
    EXPECT_EQ(app.loadedScreen<Screen>(), &second);
}

TEST(Canvas, BoxesIncludeBothCornersAndAreClipped)
{
    Canvas c(100, 100, 10);  // 10 x 10 pixels
    c.clear(colors::Black);
    // At 10 units per pixel the box covers pixels 2 to 4 across and 2 to 3 down, since 40 / 10 = 4
    // and 30 / 10 = 3.
    c.fillBox(20, 20, 40, 30, colors::Green);
    EXPECT_EQ(c.pixelAtUnits(20, 20), 0x00FF00u);
    EXPECT_EQ(c.pixelAtUnits(45, 35), 0x00FF00u);  // pixel (4, 3) holds the far corner
    // Unit 55 is pixel 5, one column past the box, so it stays black.
    EXPECT_EQ(c.pixelAtUnits(55, 25), 0u);
    // The box is clipped to the canvas: its rows run from pixel 9 to the bottom edge and its
    // columns span the whole width, so pixel (9, 9) turns red.
    c.fillBox(-500, 90, 5000, 5000, colors::Red);
    EXPECT_EQ(c.pixelAtUnits(99, 99), 0xFF0000u);
    // Corners far beyond any pixel (a bar of a damaged unit) clip as near ones do.
    c.fillBox(-1e300, 60, 1e300, 60, colors::Blue);
    EXPECT_EQ(c.pixelAtUnits(0, 60), 0x0000FFu);
    EXPECT_EQ(c.pixelAtUnits(99, 60), 0x0000FFu);
    // Both boxes lie wholly outside the canvas, one to the right and one above, so nothing is
    // painted.
    c.fillBox(7.2e10, 0, 8e10, 99, colors::Yellow);
    c.fillBox(30, -8e10, 30, -7.2e10, colors::Yellow);
    EXPECT_EQ(c.pixelAtUnits(99, 0), 0u);
    EXPECT_EQ(c.pixelAtUnits(30, 0), 0u);
    // A point outside the canvas reads as 0.
    EXPECT_EQ(c.pixelAtUnits(-1e300, 1e300), 0u);
    const auto before = c.revision();
    // Printed text is counted as a change and is kept as a separate line in printed().
    c.print("\"F1\" - помощь.", colors::White);
    EXPECT_GT(c.revision(), before);
    ASSERT_EQ(c.printed().size(), 1u);
    // Clearing also drops the printed lines.
    c.clear(colors::Black);
    EXPECT_TRUE(c.printed().empty());
}

TEST(Canvas, ThePictureIsNewOnlyWhenSomethingOnItChanged)
{
    // The screens repaint a canvas whose revision grew: painting it over as it was (the
    // minimap, tick after tick) must not, and any real change must.
    Canvas c(200, 200, 10);  // 20 x 20 pixels
    c.clear(colors::Black);
    c.fillBox(20, 20, 40, 30, colors::Green);
    c.circle(150, 150, 30, colors::White);
    // Each entry paints pixels in the colour they already hold, or paints only outside the canvas.
    // The row (30, 20)-(40, 20) is pixels 3 to 4 of row 2, which are already green.
    const std::pair<const char*, std::function<void(Canvas&)>> same[] = {
        {"the same box again", [](Canvas& k) { k.fillBox(20, 20, 40, 30, colors::Green); }},
        {"part of it again", [](Canvas& k) { k.fillBox(30, 20, 40, 20, colors::Green); }},
        {"the same circle again", [](Canvas& k) { k.circle(150, 150, 30, colors::White); }},
        {"a box beyond the edge", [](Canvas& k) { k.fillBox(300, 300, 400, 400, colors::Red); }},
    };
    for (const auto& [what, paint] : same) {
        const auto before = c.revision();
        paint(c);
        EXPECT_EQ(c.revision(), before) << what;
    }
    // Each entry must raise the revision.
    const std::pair<const char*, std::function<void(Canvas&)>> changes[] = {
        {"one pixel of a box in a new colour", [](Canvas& k) { k.fillBox(0, 0, 40, 30, colors::Green); }},
        {"a circle elsewhere", [](Canvas& k) { k.circle(50, 150, 20, colors::White); }},
        {"a line of text", [](Canvas& k) { k.print("П", colors::White); }},
        {"a box over the text", [](Canvas& k) { k.fillBox(0, 0, 10, 10, colors::Green); }},
        {"clearing", [](Canvas& k) { k.clear(colors::Black); }},
    };
    for (const auto& [what, paint] : changes) {
        const auto before = c.revision();
        paint(c);
        EXPECT_GT(c.revision(), before) << what;
    }
    const auto cleared = c.revision();
    // Clearing a canvas that is already cleared in the same colour leaves the revision as it was.
    c.clear(colors::Black);
    EXPECT_EQ(c.revision(), cleared);
}

TEST(Canvas, ClearingLeavesOnlyTheBackgroundWhateverWasPaintedBefore)
{
    // A canvas remembers when it holds a single colour, so that clearing it again costs
    // nothing: every way of painting must make it look again.
    const std::pair<const char*, std::function<void(Canvas&)>> paintings[] = {
        {"a box", [](Canvas& k) { k.fillBox(20, 20, 40, 30, colors::Green); }},
        {"a circle", [](Canvas& k) { k.circle(100, 100, 30, colors::White); }},
        {"the whole canvas in another colour", [](Canvas& k) { k.fillBox(0, 0, 199, 199, colors::Red); }},
        {"the whole canvas, then a box in the old colour",
         [](Canvas& k) {
             // After this step the canvas is no longer one colour, yet it also holds the old
             // background colour, so a later clear in black must not be skipped.
             k.fillBox(-10, -10, 500, 500, colors::Blue);
             k.fillBox(0, 0, 50, 50, colors::Black);
         }},
        {"cleared in another colour", [](Canvas& k) { k.clear(colors::Green); }},
        {"nothing", [](Canvas&) {}},
    };
    for (const auto& [what, paint] : paintings) {
        // Each case gets a fresh canvas, so no case depends on the one before.
        Canvas c(200, 200, 10);  // 20 x 20 pixels
        c.clear(colors::Black);
        paint(c);
        c.clear(colors::Black);
        EXPECT_TRUE(std::all_of(c.pixels().begin(), c.pixels().end(), [](std::uint32_t p) { return p == 0; })) << what;
        // A second clear in another colour checks that the remembered colour follows the latest
        // clear.
        c.clear(colors::Yellow);
        EXPECT_TRUE(std::all_of(c.pixels().begin(), c.pixels().end(), [](std::uint32_t p) { return p == 0xFFFF00u; })) << what;
    }
}

}  // namespace
}  // namespace zorgant::forms

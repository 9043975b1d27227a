// Drawing as data: which pool element shows which picture where, in which order, and
// what fog hides; the wreck bands of every kind; the minimap; the sight rays.
#include <gtest/gtest.h>

#include <cmath>

#include "game/render/battle_pictures.h"
#include "platform/base/screen_units.h"
#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"
#include "tests/support/rules_fixture.h"

namespace zorgant {
namespace {

struct Drawing : ::testing::Test, testing::RulesFixture {
    Drawing()
    {
        b.ViewX = 10.0 * CellSize;
        b.ViewY = 10.0 * CellSize;
        rules.sdvig();
    }
    // The general elements handed out by the last tick, with their pictures' holders.
    std::vector<std::string> handedOut() const
    {
        std::vector<std::string> names;
        for (int i = 1; i <= b.SpriteCount; ++i) names.emplace_back(pictures::describe(b.ta[i].picture).holder->name);
        return names;
    }
    // The picture of the last element placed where the unit stands (the terrain of its
    // cell lies below it).
    forms::PictureId pictureOf(int row)
    {
        forms::PictureId found = forms::NoPicture;
        for (int i = 1; i <= b.SpriteCount; ++i) {
            const Sprite& s = b.ta[i];
            if (s.x == b.UnitTable[row].X - b.ViewX && s.y == b.UnitTable[row].Y - b.ViewY) found = s.picture;
        }
        return found;
    }
};

TEST_F(Drawing, TerrainThenItemsThenUnitsThenBuildingsAndFogAbove)
{
    b.FogGrid.fill(0);
    b.EditorMode = -1;  // no ageing into darkness, no end of battle
    b.CycleTick = 1;
    const int unit = this->unit(true, KindLeader, 15, 15);
    placeItem(b, WeaponPR1, 14, 15);
    placeBuilding(rules, BuildingConstructionCentre, SidePlayer, 20, 20);
    ticks(1);
    const std::vector<std::string> names = handedOut();
    const int window = (b.MapViewRight / 25 - b.MapViewLeft / 25 + 1) * (b.MapViewBottom / 25 - b.MapViewTop / 25 + 1);
    ASSERT_EQ(static_cast<int>(names.size()), window + 1 + 1 + 1);  // the cells, the item, the unit, the building
    // The first element: the top-left cell of the drawn window, two columns in.
    EXPECT_EQ(b.ta[1].x, 2.0 * CellSize);
    EXPECT_EQ(b.ta[1].y, 0.0);
    EXPECT_EQ(names.front(), "Trava");
    const auto item = std::find(names.begin(), names.end(), "puski");
    ASSERT_NE(item, names.end());
    EXPECT_EQ(*(item - 1), "Trava");  // right after the terrain of its own cell
    EXPECT_NEAR(b.ta[item - names.begin() + 1].x, 4.0 * CellSize + CellSize / 3.0, 1e-6);
    EXPECT_EQ(names[names.size() - 2], "herot");
    EXPECT_EQ(names.back(), "zdpic");
    EXPECT_EQ(pictureOf(unit), holder("herot")[b.UnitTable[unit].Dir]);
    // Fog 0 everywhere: every overlay element is hidden.
    for (int e = FirstFogSprite; e <= b.FogSpriteCount; ++e) EXPECT_FALSE(b.ta[e].visible) << e;
}

TEST_F(Drawing, AHiddenCellShowsNothingButItsOverlay)
{
    b.EditorMode = -1;
    b.CycleTick = 1;
    b.FogGrid.fill(FogHidden);
    b.FogGrid(15, 15) = 2;
    const int seen = unit(false, KindTank, 15, 15);
    const int hidden = unit(false, KindTank, 16, 15);
    placeItem(b, WeaponCannon, 16, 15);
    ticks(1);
    EXPECT_EQ(pictureOf(seen), holder("Image1")[0]);  // an opponent's tank faces up
    EXPECT_EQ(pictureOf(hidden), forms::NoPicture);
    EXPECT_EQ(handedOut(), (std::vector<std::string>{"Trava", "Image1"}));  // one cell's terrain and one tank
    int dark = 0, lighter = 0;
    for (int e = FirstFogSprite; e <= b.FogSpriteCount; ++e) {
        if (!b.ta[e].visible) continue;
        (b.ta[e].picture == holder("zonavid")[4] ? dark : lighter) += 1;
    }
    EXPECT_EQ(lighter, 1);
    EXPECT_EQ(dark, b.FogSpriteCount - FirstFogSprite);
}

TEST_F(Drawing, TheCellLoopsStopAtTheMapsEdge)
{
    b.FogGrid.fill(0);
    b.EditorMode = -1;
    b.ViewX = 90.0 * CellSize;  // the screen reaches past column 100
    b.ViewY = 93.0 * CellSize;
    rules.sdvig();
    ticks(1);
    for (int i = 1; i <= b.SpriteCount; ++i) {
        EXPECT_LE(b.ta[i].x + b.ViewX, 100.0 * CellSize);
        EXPECT_LE(b.ta[i].y + b.ViewY, 100.0 * CellSize);
    }
    EXPECT_EQ(b.SpriteCount, (100 - 92 + 1) * (100 - 93 + 1));
}

TEST_F(Drawing, WreckBandsByKind)
{
    struct Case {
        int kind, hp, reload;
        const char* holder;  // nullptr: the machine's own last picture stays
    };
    const Case cases[] = {
        {KindTank, 800, 0, "Image4"},        {KindTank, 100000, 0, "tankvz1"},   {KindTank, 110000, 0, "tankvz1"},
        {KindTank, 112000, 0, "tankvz1"},    {KindTank, 115000, 0, "tankvz2"},   {KindTank, 120000, 0, "tankvz3"},
        {KindTank, 125000, 0, "vzriv1"},     {KindTank, 130000, 0, "vzriv2"},    {KindTank, 135000, 0, "vzriv3"},
        {KindTank, 140000, 0, "vzriv4"},     {KindScout, 100000, 0, "trvrdie"},  {KindScout, 110000, 0, "vzriv1"},
        {KindScout, 115000, 0, "vzriv2"},    {KindScout, 125000, 0, "vzriv4"},   {KindBlackDeath, 120000, 0, nullptr},
        {KindBlackDeath, 131000, 0, "vzriv2"}, {KindLeader, 120000, 0, "herot"}, {KindLeader, 140001, 0, "vzriv4"},
        {KindWorker, 100000, 0, "Transp"},   {KindLauncher, 136000, 0, "vzriv3"}, {KindLauncherEmpty, 50000, 0, "vzriv2"},
        {KindMegatank, 129000, 0, "MEGATANK"}, {KindMegatank, 130000, 0, "vzriv2"}, {KindHuman, 105000, 0, nullptr},
        {KindHuman, 118000, 0, "cheltrup"},  {KindHuman, 121000, 0, "cheltrup"}, {KindHuman, 141000, 0, nullptr},
    };
    const forms::PictureId marker = holder("kur")[0];
    for (const Case& c : cases) {
        testing::RulesFixture f;
        f.b.FogGrid.fill(0);
        f.b.Mission = 255;
        f.b.CurCellX = 12;
        f.b.CurCellY = 12;
        const int row = f.unit(false, c.kind == KindLauncherEmpty ? KindLauncher : c.kind, 12, 12);
        UnitRow& u = f.b.UnitTable[row];
        u.Kind = c.kind;
        u.HP = c.hp;
        u.Reload = c.reload;
        u.Dir = 2;
        u.WantDir = 2;
        f.b.SpriteCount = 0;
        f.b.ta[1].picture = holder("Trava")[0];  // what the element showed before: never kept
        f.b.UnitPicture[row] = marker;            // what the machine showed before
        f.b.CurUnit = row;
        f.rules.drawUnit();
        const forms::PictureId shown = f.b.ta[1].picture;
        if (!c.holder) {
            EXPECT_EQ(shown, marker) << c.kind << " " << c.hp;
        } else {
            EXPECT_EQ(pictures::describe(shown).holder->name, c.holder) << c.kind << " " << c.hp;
        }
        if (c.kind == KindLauncherEmpty) {
            EXPECT_EQ(u.HP, 130000);
        }
    }
}

TEST_F(Drawing, IntactMachinesCarryTheirSidesMark)
{
    b.FogGrid.fill(0);
    const int mine = unit(true, KindTank, 12, 12), theirs = unit(false, KindTank, 13, 12), wreck = unit(false, KindScout, 14, 12);
    b.UnitTable[wreck].HP = WreckHP;
    const std::pair<int, Sprite::Mark> cases[] = {
        {mine, Sprite::Mark::Player}, {theirs, Sprite::Mark::Opponent}, {wreck, Sprite::Mark::None}};
    for (const auto& [row, mark] : cases) {
        b.SpriteCount = 0;
        b.CurUnit = row;
        rules.drawUnit();
        EXPECT_EQ(b.ta[1].mark, mark) << row;
    }
    rules.placeSprite(1, 0, 0, holder("Trava")[0]);
    EXPECT_EQ(b.ta[1].mark, Sprite::Mark::None);  // the element shows ground now
}

TEST_F(Drawing, ATankThatFiredWhileTurningKeepsItsPicture)
{
    b.FogGrid.fill(0);
    const int row = unit(false, KindTank, 12, 12);
    UnitRow& u = b.UnitTable[row];
    u.Reload = 1;
    u.Dir = 2;
    u.WantDir = 3;
    b.ta[1].picture = holder("Trava")[0];
    b.UnitPicture[row] = holder("kur")[0];
    b.CurUnit = row;
    rules.drawUnit();
    EXPECT_EQ(b.ta[1].picture, holder("kur")[0]);
    u.WantDir = 2;
    b.SpriteCount = 0;
    rules.drawUnit();
    EXPECT_EQ(b.ta[1].picture, holder("rt1")[0]);
}

// The pool is handed out anew every tick: when a machine drawn before another leaves the
// view, the other takes its element. A machine for which no rule sets a picture in that
// tick keeps its own, not the picture its new element showed for the one before.
TEST_F(Drawing, AMachineKeepsItsOwnPictureWhicheverElementItIsHanded)
{
    struct Case {
        const char* what;
        int kind, cycleTick, reload, wantDir;  // the first tick: it gets its picture
        int hp, nextCycleTick, nextWantDir;    // the next: no rule gives it one
        const char* kept;
    };
    const Case cases[] = {
        {"a black death standing still", KindBlackDeath, 0, 0, 2, 800, 1, 2, "Pauk"},
        {"a black death's wreck", KindBlackDeath, 0, 0, 2, 60000, 2, 2, "Pauk"},
        {"a tank turning with its gun loaded", KindTank, 0, 1, 2, 800, 1, 3, "rt1"},
    };
    for (const Case& c : cases) {
        testing::RulesFixture f;
        f.b.FogGrid.fill(0);
        f.b.Mission = 255;
        const int leader = f.unit(true, KindLeader, 14, 14);  // drawn first: a lower row
        const int row = f.unit(false, c.kind, 12, 12);
        UnitRow& u = f.b.UnitTable[row];
        u.Dir = 2;
        u.Reload = c.reload;
        u.WantDir = c.wantDir;
        f.b.CycleTick = c.cycleTick;
        f.b.SpriteCount = 0;
        for (const int r : {leader, row}) {
            f.b.CurUnit = r;
            f.rules.drawUnit();
        }
        ASSERT_EQ(pictures::describe(f.b.ta[2].picture).holder->name, std::string(c.kept)) << c.what;
        ASSERT_EQ(pictures::describe(f.b.ta[1].picture).holder->name, std::string("herot")) << c.what;
        // The leader is out of the view: the machine is handed the leader's element.
        u.HP = c.hp;
        u.WantDir = c.nextWantDir;
        f.b.CycleTick = c.nextCycleTick;
        f.b.SpriteCount = 0;
        f.b.CurUnit = row;
        f.rules.drawUnit();
        EXPECT_EQ(pictures::describe(f.b.ta[1].picture).holder->name, std::string(c.kept)) << c.what;
        // Once the row is empty, its next machine starts from a picture of its own.
        u.HP = 0;
        f.rules.unitStep();
        EXPECT_EQ(f.b.UnitPicture[row], forms::NoPicture) << c.what;
    }
}

TEST_F(Drawing, TheMinimapPaintsOneColumnInTenWithItsColours)
{
    screen.map = forms::Canvas(2525, 2525, 5);  // five pixels a cell, to look at each one
    forms::Canvas& map = screen.minimap();
    map.clear(forms::colors::Black);
    b.FogGrid.fill(0);
    b.TerrainGrid(13, 20) = TerrainAluminium;
    b.TerrainGrid(13, 21) = TerrainX11;
    b.TerrainGrid(13, 22) = TerrainEnergy;
    b.TerrainGrid(13, 23) = TerrainEnergy;
    b.MinedGrid(13, 23) = 30000;  // used up
    b.TerrainGrid(13, 24) = TerrainX11;
    b.BlockGrid(13, 24) = 1;      // a unit stands on it
    b.TerrainGrid(14, 20) = TerrainAluminium;
    b.FogGrid(13, 25) = FogHidden;
    b.BlockGrid(13, 25) = 1;
    const auto at = [&map](int x, int y) { return map.pixelAtUnits(25.0 * x + 12, 25.0 * y + 12); };
    b.CycleTick = 3;
    rules.kartaobr();
    EXPECT_EQ(at(13, 20), 0x808080u);
    EXPECT_EQ(at(13, 21), 0xFFFF00u);
    EXPECT_EQ(at(13, 22), 0x00FFFFu);
    EXPECT_EQ(at(13, 23), 0u);
    EXPECT_EQ(at(13, 24), 0x00FF00u);  // closed cells show green in the first half of the cycle
    EXPECT_EQ(at(13, 25), 0u);         // hidden cells are left out
    EXPECT_EQ(at(14, 20), 0u);         // not this tick's column
    EXPECT_EQ(at(3, 0), 0x00FF00u);    // the border
    b.CycleTick = 33;
    rules.kartaobr();
    EXPECT_EQ(at(13, 24), 0xFFFF00u);  // the deposit under the unit shows later in the cycle
}

TEST_F(Drawing, ElementsNotUsedInATickAreHidden)
{
    for (int e = 1; e <= 1090; ++e) b.ta[e].visible = true;
    b.SpriteCount = 5;
    b.FogSpriteCount = 900;
    rules.kartaobr();
    EXPECT_TRUE(b.ta[5].visible);
    EXPECT_FALSE(b.ta[6].visible);
    EXPECT_FALSE(b.ta[800].visible);
    EXPECT_TRUE(b.ta[900].visible);
    EXPECT_FALSE(b.ta[901].visible);
}

// The sight rays as they are described, step by step, for comparison.
void referenceSight(Battle& b, int ux, int uy)
{
    for (int k = 0; k <= 63; ++k) {
        const double a = b.PiInt * 3.0 * k / 180;
        bool right = true, left = true;
        for (int r = 0; r <= 16; ++r) {
            double cy = r * std::cos(a);
            const double dx = roundHalfEven(std::sqrt(std::max(0.0, r * r - cy * cy)));
            cy = roundHalfEven(cy);
            for (auto [x, open] : {std::pair<int, bool*>{ux + int(dx), &right}, {ux - int(dx), &left}}) {
                const int y = uy - int(cy);
                if (!*open || x < 0 || y < 0 || x > 100 || y > 100) continue;
                if (r / 4 < b.FogGrid(x, y)) b.FogGrid(x, y) = r / 4;
                if (b.SolidGrid(x, y) == 1) *open = false;
            }
        }
    }
}

TEST_F(Drawing, SightMatchesTheRaysOnRandomGroundNearWallsAndEdges)
{
    Random dice(99);
    for (int trial = 0; trial < 200; ++trial) {
        testing::RulesFixture f;
        Battle reference;
        for (int x = 0; x <= 100; ++x) {
            for (int y = 0; y <= 100; ++y) {
                const int solid = dice.next() < (trial % 3 == 0 ? 0.0 : 0.04) ? 1 : 0;
                f.b.SolidGrid(x, y) = solid;
                reference.SolidGrid(x, y) = solid;
                const int fog = dice.below(6);
                f.b.FogGrid(x, y) = fog;
                reference.FogGrid(x, y) = fog;
            }
        }
        const int ux = dice.below(101), uy = dice.below(101);
        f.b.CurCellX = ux;
        f.b.CurCellY = uy;
        f.rules.vidimost();
        referenceSight(reference, ux, uy);
        for (int x = 0; x <= 100; ++x) {
            for (int y = 0; y <= 100; ++y) ASSERT_EQ(f.b.FogGrid(x, y), reference.FogGrid(x, y)) << trial << ": " << x << "," << y;
        }
    }
}

TEST_F(Drawing, SightBandsAndAWallThatStopsARayAfterItself)
{
    b.CurCellX = 50;
    b.CurCellY = 50;
    wall(53, 50);
    rules.vidimost();
    const std::pair<std::pair<int, int>, int> cells[] = {
        {{50, 50}, 0}, {{52, 50}, 0}, {{53, 50}, 0}, {{50, 46}, 1}, {{50, 42}, 2}, {{50, 38}, 3}, {{50, 34}, 4},
        {{50, 66}, 4}, {{34, 50}, 4}, {{50, 33}, FogHidden}, {{54, 50}, FogHidden},  // hidden behind the wall
    };
    for (const auto& [cell, fog] : cells) EXPECT_EQ(b.FogGrid(cell.first, cell.second), fog) << cell.first << "," << cell.second;
    b.SeeAll = -1;
    b.EditorMode = 0;
    rules.ageFog();
    EXPECT_EQ(b.FogGrid(54, 50), 1);
    EXPECT_EQ(b.FogGrid(50, 50), 1);
}

}  // namespace
}  // namespace zorgant

namespace zorgant {
namespace {

// On any display the drawn window fits the pool: every cell on the screen has its terrain
// and its overlay, every machine on it a sprite, and a cell is a whole number of pixels.
TEST(ViewFit, EveryCellOnTheScreenIsDrawnAtAnyDisplaySize)
{
    for (const auto& [width, height] : {std::pair{1280, 1024}, {1920, 1080}, {2560, 1440}, {3840, 2160}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        testing::TempFolder folder;
        testing::TestProgram t;
        t.program.screenWidth = width * UnitsPerPixel;
        t.program.screenHeight = height * UnitsPerPixel;
        Form3& s = testing::startBlankBattle(t);
        Battle& b = s.battle;
        const double cellPixels = b.ViewScale * CellSize / UnitsPerPixel;
        if (b.ViewScale != 1) {
            EXPECT_DOUBLE_EQ(cellPixels, std::round(cellPixels));
        }
        b.ViewX = 40.0 * CellSize;
        b.ViewY = 40.0 * CellSize;
        s.rules.sdvig();
        // The drawn window reaches the screen's right and bottom edges.
        EXPECT_GE((b.MapViewRight / 25 + 1.0) * CellSize, b.ViewX + s.viewWidth());
        EXPECT_GE((b.MapViewBottom / 25 + 1.0) * CellSize, b.ViewY + s.height / b.ViewScale);
        // A machine on as many of its cells as there are rows, and everything seen.
        int machines = 0;
        for (int y = b.MapViewTop / 25; y <= b.MapViewBottom / 25; ++y) {
            for (int x = b.MapViewLeft / 25; x <= b.MapViewRight / 25; ++x) machines += placeUnit(b, machines % 2 == 0, KindTank, x, y) >= 0;
        }
        b.FogGrid.fill(1);
        b.CycleTick = 1;
        s.Timer1_Timer();
        const int cells = (b.MapViewRight / 25 - b.MapViewLeft / 25 + 1) * (b.MapViewBottom / 25 - b.MapViewTop / 25 + 1);
        // Each cell has its overlay element (hidden where the machines see it clearly).
        EXPECT_EQ(b.FogSpriteCount - LastGeneralSprite, cells);
        int terrain = 0, drawnMachines = 0;
        for (int e = 1; e <= b.SpriteCount; ++e) {
            terrain += pictures::describe(b.ta[e].picture).holder->name == "Trava";
            drawnMachines += b.ta[e].mark == Sprite::Mark::Player || b.ta[e].mark == Sprite::Mark::Opponent;
        }
        EXPECT_EQ(terrain, cells);
        EXPECT_EQ(drawnMachines, machines);
        EXPECT_LT(b.SpriteCount, LastGeneralSprite);
    }
}

}  // namespace
}  // namespace zorgant

// The assistant of orders on the battle screen: the double click that selects the
// machines of one kind in view, and the classic setting under which it does nothing.
#include <gtest/gtest.h>

#include "game/games/world.h"
#include "tests/support/blank_battle.h"

namespace zorgant {
namespace {

using forms::MouseButton;

struct DoubleClick : testing::BlankBattle {
    int tanks[10] = {};
    int scout = 0, farTank = 0;
    void SetUp() override
    {
        startBlank();
        for (int i = 0; i < 10; ++i) tanks[i] = placeUnit(*b, true, KindTank, 12 + i % 5, 12 + 2 * (i / 5));
        scout = placeUnit(*b, true, KindScout, 18, 12);
        farTank = placeUnit(*b, true, KindTank, 60, 60);
        draw();
    }
    void clickThenDoubleClick(int x, int y)
    {
        s->ta_MouseDown(element(x, y), MouseButton::Left, 0, 0, 0);
        s->ta_DragDrop(element(x, y));
        s->ta_DblClick(element(x, y));
    }
    std::vector<int> selected() const
    {
        std::vector<int> rows;
        for (int r = 0; r <= LastPlayerRow; ++r) {
            if (b->UnitTable[r].SelSlot >= 0) rows.push_back(r);
        }
        return rows;
    }
};

TEST_F(DoubleClick, SelectsTheMachinesOfTheKindInViewUpToNine)
{
    s->ClassicControls = false;
    clickThenDoubleClick(14, 14);
    const std::vector<int> expected(tanks, tanks + 9);
    EXPECT_EQ(selected(), expected);
    EXPECT_EQ(s->SOOBSHlbl.caption, "Выделено юнитов: 9");
    clickThenDoubleClick(18, 12);
    EXPECT_EQ(selected(), std::vector<int>{scout});
}

TEST_F(DoubleClick, DoesNothingUnderTheClassicControls)
{
    ASSERT_TRUE(s->ClassicControls);
    clickThenDoubleClick(14, 14);
    EXPECT_EQ(selected(), std::vector<int>{tanks[7]});
    // Nor do the digits: the game gives them no meaning.
    s->Form_KeyDown('1', 2);
    clickThenDoubleClick(18, 12);
    s->Form_KeyDown('1', 0);
    EXPECT_EQ(selected(), std::vector<int>{scout});
}

}  // namespace
}  // namespace zorgant

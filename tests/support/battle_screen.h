#pragma once
// Starting the battle screen in a test the way the menu does: the launch record and the
// player's name are written, then the screen is shown. Tests of the rules and the game's
// own screens run under "Классическое управление"; tests of the conveniences above the
// rules switch it off.
#include "game/games/form3.h"
#include "game/program/launch_record.h"
#include "tests/support/test_program.h"

namespace zorgant::testing {

inline Form3& startBattleScreen(TestProgram& t, LaunchMode mode, int faction = 0, const std::string& name = "ЗОТ - 1.1",
                                int soundOff = 1, bool classic = true)
{
    LaunchRecord r = withMenuDefaults({});
    r.Mode = mode;
    r.Faction = static_cast<std::int16_t>(faction);
    r.SoundOff = static_cast<std::int16_t>(soundOff);
    r.ClassicControls = classic ? 1 : 0;
    writeLaunchRecord(r);
    writePlayerName(name);
    Form3& screen = t.program.screen<Form3>();
    screen.show();
    return screen;
}

// A single game running on its blank world, for the tests that lay out a battlefield of
// their own: the opening map picker is put away as a loaded map puts it away.
inline Form3& startBlankBattle(TestProgram& t, int faction = 0, int soundOff = 1, bool classic = true)
{
    Form3& screen = startBattleScreen(t, ModeSingleGame, faction, "ЗОТ - 1.1", soundOff, classic);
    screen.playBlankWorld();
    return screen;
}

}  // namespace zorgant::testing

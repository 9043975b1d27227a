// The in-game settings panel: it opens only over a running battle, its bars act at once
// (the speed even on the stopped timer), the sound switch halts and restarts the music,
// and "ОК" lets the battle run again at the speed chosen.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/battle_screen.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

const char* const SoundOnText = "Звуковое сопровождение: включено";
const char* const SoundOffText = "Звуковое сопровождение: выключено";

struct SettingsPanel : ::testing::Test {
    testing::TempFolder folder;
    testing::TestProgram t;

    Form3& open(int soundOff)
    {
        Form3& s = testing::startBlankBattle(t, 0, soundOff);
        s.Command11_Click();
        return s;
    }
};

TEST_F(SettingsPanel, OpensOnlyOverARunningBattleAndPausesIt)
{
    for (const int soundOff : {0, 1}) {
        testing::TestProgram run;
        Form3& s = testing::startBlankBattle(run, 0, soundOff);
        s.Timer1.interval = 120;
        s.Command11_Click();
        EXPECT_TRUE(s.settings.Picture6.visible) << soundOff;
        EXPECT_FALSE(s.Timer1.enabled);
        EXPECT_FALSE(s.Command1.enabled);  // the commands are off while it is open
        EXPECT_EQ(s.settings.Hspeed.value(), -120);
        EXPECT_EQ(s.settings.Label6.caption, soundOff == 0 ? SoundOnText : SoundOffText);
    }
    // Another panel has stopped the timer: the button does nothing.
    Form3& s = testing::startBlankBattle(t);
    s.Timer1.enabled = false;
    s.Command11_Click();
    EXPECT_FALSE(s.settings.Picture6.visible);
    EXPECT_TRUE(s.Command1.enabled);
    EXPECT_FALSE(s.Timer1.enabled);
}

TEST_F(SettingsPanel, TheSpeedBarSetsTheIntervalAtOnceAndTheBattleRunsAtItAfterOK)
{
    struct Case {
        int bar, interval;
    };
    const Case cases[] = {{-1, 1}, {-5000, 5000}, {-50, 50}};
    for (const Case& c : cases) {
        testing::TestProgram run;
        Form3& s = testing::startBlankBattle(run);
        s.Command11_Click();
        s.settings.Hspeed.setValue(c.bar);
        EXPECT_EQ(s.battle.TickInterval, c.interval) << c.bar;
        EXPECT_EQ(s.Timer1.interval, c.interval) << c.bar;
        EXPECT_FALSE(s.Timer1.enabled) << "the timer stays stopped while the panel is open";
        s.settings.vizzv.click();
        EXPECT_FALSE(s.settings.Picture6.visible);
        EXPECT_TRUE(s.Timer1.enabled);
        EXPECT_EQ(s.Timer1.interval, c.interval) << c.bar;
        EXPECT_TRUE(s.Command1.enabled);
        // Opened again, the bar shows the speed the battle runs at.
        s.Command11_Click();
        EXPECT_EQ(s.settings.Hspeed.value(), c.bar);
    }
}

TEST_F(SettingsPanel, TheVolumeBarsSetTheirPlayersAndTheAbsorptionItsField)
{
    Form3& s = open(0);
    s.settings.gromkostmusic.setValue(-1500);
    EXPECT_EQ(s.MediaPlayer1->volume(), -1500);
    EXPECT_EQ(s.complete->volume(), -1500);
    EXPECT_EQ(s.failed->volume(), -1500);
    EXPECT_NE(s.unitvid->volume(), -1500);  // the music bar leaves the effects alone
    s.settings.gromkostzvukov.setValue(-2500);
    EXPECT_EQ(s.battle.EffectsVolume, -2500);
    EXPECT_EQ(s.unitvid->volume(), -2500);
    EXPECT_EQ(s.soundzd->volume(), -2500);
    EXPECT_EQ(s.MediaPlayer1->volume(), -1500);
    s.settings.Kofpogl.setValue(77);
    EXPECT_EQ(s.battle.SoundAbsorption, 77);
    // The ends of the bars.
    s.settings.gromkostmusic.setValue(-3000);
    s.settings.gromkostzvukov.setValue(0);
    EXPECT_EQ(s.complete->volume(), -3000);
    EXPECT_EQ(s.soundzd->volume(), 0);
}

TEST_F(SettingsPanel, SoundOffHaltsTheMusicAndSoundOnStartsItAgain)
{
    Form3& s = open(0);
    const std::filesystem::path music = s.MediaPlayer1->fileName();
    std::ofstream(music) << "music";
    struct Case {
        int button, soundOff;
        const char* label;
        const char* musicEvent;
    };
    const Case cases[] = {{1, 1, SoundOffText, "halt"}, {0, 0, SoundOnText, "start"}, {1, 1, SoundOffText, "halt"}};
    for (const Case& c : cases) {
        t.sound.clearEvents();
        s.settings.ZVUKov[static_cast<std::size_t>(c.button)].click();
        EXPECT_EQ(s.battle.SoundOff, c.soundOff) << c.button;
        EXPECT_EQ(s.settings.Label6.caption, c.label) << c.button;
        ASSERT_EQ(t.sound.events().size(), 1u) << c.button;
        EXPECT_EQ(t.sound.events()[0].what, c.musicEvent) << c.button;
        EXPECT_EQ(t.sound.events()[0].file, music) << c.button;
    }
}

}  // namespace
}  // namespace zorgant

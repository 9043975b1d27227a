// The sound players: the volume mapping, the silent fallback without an audio device,
// and the mixer's players overlapping (run on SDL's dummy driver in the tests).
#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "platform/base/binary_record.h"
#include "platform/base/game_error.h"
#include "platform/sound/sound_player.h"
#include "tests/support/temp_folder.h"

namespace zorgant {
namespace {

using testing::TempFolder;

TEST(SoundVolume, GainIsTenToTheVolumeOverTwoThousand)
{
    const std::pair<int, double> cases[] = {{0, 1.0}, {-600, 0.501187}, {-2000, 0.1}, {-3000, 0.0316228}, {-6000, 0.001}};
    for (const auto& [volume, gain] : cases) EXPECT_NEAR(volumeGain(volume), gain, 1e-5) << volume;
}

TEST(SoundVolume, MixerStepsAreClampedToTheMixersRange)
{
    const std::pair<int, int> cases[] = {
        {0, 128}, {-600, 64}, {-3000, 4}, {-4214, 1}, {-5000, 0}, {-17000, 0}, {300, 128},
    };
    for (const auto& [volume, steps] : cases) EXPECT_EQ(mixerVolume(volume), steps) << volume;
    EXPECT_EQ(clampVolume(-20000), MinVolume);
    EXPECT_EQ(clampVolume(50), 0);
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (old_.empty()) {
            ::unsetenv(name_);
        } else {
            ::setenv(name_, old_.c_str(), 1);
        }
    }

private:
    const char* name_;
    std::string old_;
};

void writeWave(const std::filesystem::path& file)
{
    // A tenth of a second of a quiet square wave, 16-bit mono at 22050 Hz.
    const int samples = 2205;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25) % 2 ? 2000 : -2000));
}

TEST(SoundPlayers, WithoutADeviceEveryPlayerIsSilentButStillNeedsItsFile)
{
    TempFolder folder;
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const std::unique_ptr<SoundSystem> system = createMixerSoundSystem();
    EXPECT_FALSE(system->audible());
    writeWave("fire.mp3");
    const std::unique_ptr<SoundPlayer> player = system->createPlayer();
    player->setFileName(soundFile("fire.mp3"));
    player->setVolume(-700);
    EXPECT_EQ(player->volume(), -700);
    EXPECT_NO_THROW(player->start());
    EXPECT_NO_THROW(player->halt());
    player->setFileName(soundFile("missing.mp3"));
    EXPECT_THROW(player->start(), GameError);
}

TEST(SoundPlayers, ThirtyTwoPlayersOverlapAndFilesAreRecognisedByContent)
{
    TempFolder folder;
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const std::unique_ptr<SoundSystem> system = createMixerSoundSystem();
    ASSERT_TRUE(system->audible());
    writeWave("exp1.mp3");
    writeWave("kbt.ktr");  // a sound file under another name
    std::vector<std::unique_ptr<SoundPlayer>> players;
    for (int i = 0; i < 32; ++i) {
        players.push_back(system->createPlayer());
        players.back()->setFileName(soundFile(i % 2 ? "exp1.mp3" : "kbt.ktr"));
        players.back()->setVolume(-100 * i);
        EXPECT_NO_THROW(players.back()->start()) << i;
    }
    EXPECT_EQ(players[31]->volume(), -3100);
    for (auto& p : players) p->halt();

    std::ofstream("junk.mp3") << "this is not a sound";
    const std::unique_ptr<SoundPlayer> junk = system->createPlayer();
    junk->setFileName(soundFile("junk.mp3"));
    EXPECT_THROW(junk->start(), GameError);
}

// The device opens at the first sound that plays, not before: a game whose sound is off
// never opens it, and the first window does not wait for it.
TEST(SoundPlayers, TheDeviceOpensAtTheFirstSoundThatPlays)
{
    TempFolder folder;
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    writeWave("exp1.mp3");
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    const std::unique_ptr<SoundSystem> system = createMixerSoundSystem();
    const std::unique_ptr<SoundPlayer> player = system->createPlayer(true);
    player->setFileName(soundFile("exp1.mp3"));
    player->setVolume(-300);
    player->halt();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened before any sound played";
    player->start();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(player->volume(), -300);
    EXPECT_TRUE(system->audible());
}

// A named pipe or a file far larger than any sound in place of a sound is refused at
// once: the sound library would wait on the pipe for ever or decode the whole file.
TEST(SoundPlayers, APipeOrAHugeFileInPlaceOfASoundIsRefusedAtOnce)
{
    TempFolder folder;
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const std::unique_ptr<SoundSystem> system = createMixerSoundSystem();
    ASSERT_TRUE(system->audible());
    ASSERT_EQ(::mkfifo("pipe.mp3", 0644), 0);
    writeWave("huge.ktr");
    std::filesystem::resize_file("huge.ktr", LargestFile + 1);
    for (const char* file : {"pipe.mp3", "huge.ktr"}) {
        const std::unique_ptr<SoundPlayer> player = system->createPlayer();
        player->setFileName(soundFile(file));
        EXPECT_THROW(player->start(), GameError) << file;
    }
}

// SDL takes SIGTERM and SIGINT for itself unless told not to, and then the game would
// never hear them: the sound players leave both signals to the program.
TEST(SoundPlayers, TheSignalsThatEndTheProgramAreLeftToIt)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const auto handler = [](int signal) {
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        return current.sa_handler;
    };
    for (const int signal : {SIGTERM, SIGINT}) ASSERT_EQ(handler(signal), SIG_DFL) << signal;
    const std::unique_ptr<SoundSystem> system = createMixerSoundSystem();
    ASSERT_TRUE(system->audible());
    for (const int signal : {SIGTERM, SIGINT}) EXPECT_EQ(handler(signal), SIG_DFL) << signal;
}

TEST(SoundPlayers, TheRecordingSystemRemembersStartsAndHalts)
{
    TempFolder folder;
    writeWave("a.mp3");
    SilentSoundSystem system;
    const auto player = system.createPlayer();
    player->setFileName(soundFile("a.mp3"));
    player->setVolume(-50);
    player->start();
    player->halt();
    ASSERT_EQ(system.events().size(), 2u);
    EXPECT_EQ(system.events()[0].what, "start");
    EXPECT_EQ(system.events()[0].volume, -50);
    EXPECT_EQ(system.events()[1].what, "halt");
}

}  // namespace
}  // namespace zorgant

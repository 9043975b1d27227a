// The generated sound set as the game meets it: decoded with a gapless MP3 decoder (and
// with the game's own mixer), then measured.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <mpg123.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <map>
#include <set>
#include <string>

#include "measures.h"
#include "mp3_decode.h"
#include "tools/assetgen/sounds/catalogue.h"
#include "tools/assetgen/sounds/sounds.h"

namespace fs = std::filesystem;
using namespace zorgant::soundtest;

namespace {

enum class Role { Loop, Jingle, Effect };
// Where an effect stands in the mix, loudest first.
enum class Tier { None, Blast, Shot, Signal };

struct Expected {
    const char* name;
    Role role;
    double minSeconds, maxSeconds;
    Tier tier = Tier::None;
};

// Every file the game plays, with the length its use asks for.
const Expected Files[] = {
    {"briefing3.mp3", Role::Loop, 120, 180},
    {"intro.mp3", Role::Loop, 60, 120},
    {"suck2.mp3", Role::Loop, 50, 70},
    {"complete.mp3", Role::Jingle, 5, 8},
    {"briefing.mp3", Role::Jingle, 6, 10},
    {"fire.mp3", Role::Effect, 0.3, 0.6, Tier::Shot},
    {"exp1.mp3", Role::Effect, 0.8, 1.5, Tier::Blast},
    {"flag_get2.mp3", Role::Effect, 0.2, 0.4, Tier::Signal},
    {"electromash.mp3", Role::Effect, 0.4, 0.8, Tier::Signal},
    {"ROCKETRELEASE.mp3", Role::Effect, 1, 2, Tier::Blast},
    {"zvbeep.mp3", Role::Effect, 0.1, 0.2, Tier::Signal},
    {"ТЕСТ.mp3", Role::Effect, 1.5, 3, Tier::Signal},
    {"kbt.ktr", Role::Effect, 0.5, 1, Tier::Signal},
    {"MPs.ktr", Role::Effect, 0.5, 1, Tier::Signal},
    {"ISA.ktr", Role::Effect, 0.5, 1, Tier::Signal},
    {"RRR.ktr", Role::Effect, 0.5, 1, Tier::Signal},
};

fs::path scratchFolder(const std::string& tag)
{
    const fs::path dir = fs::temp_directory_path() / ("zorgant-sounds-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    return dir;
}

// ctest runs each case in a process of its own, so the set is generated once per build of
// this program and kept beside it, under a name made of the program's time and size.
const fs::path& generatedSet()
{
    static const fs::path set = [] {
        const fs::path exe = fs::read_symlink("/proc/self/exe");
        const std::string stamp = std::to_string(fs::last_write_time(exe).time_since_epoch().count()) + "-" +
                                  std::to_string(fs::file_size(exe));
        const fs::path dir = exe.parent_path() / ("generated-sounds-" + stamp);
        if (fs::exists(dir)) return dir;
        for (const auto& entry : fs::directory_iterator(exe.parent_path())) {
            const std::string name = entry.path().filename().string();
            std::error_code ignored;
            if (name.starts_with("generated-sounds-") && name.find(".part-") == std::string::npos)
                fs::remove_all(entry.path(), ignored);  // the set of an earlier build
        }
        const fs::path part = dir.string() + ".part-" + std::to_string(getpid());
        fs::remove_all(part);
        zorgant::assetgen::generateSounds(part);
        std::error_code taken;
        fs::rename(part, dir, taken);
        if (taken) fs::remove_all(part);  // another case finished first: its set is the same
        return dir;
    }();
    return set;
}

const DecodedMp3& decoded(const std::string& name)
{
    static std::map<std::string, DecodedMp3> cache;
    auto found = cache.find(name);
    if (found == cache.end()) found = cache.emplace(name, decodeMp3(readFile(generatedSet() / name))).first;
    return found->second;
}

std::vector<const Expected*> filesOf(Role role)
{
    std::vector<const Expected*> out;
    for (const Expected& e : Files)
        if (e.role == role) out.push_back(&e);
    return out;
}

TEST(SoundSet, HoldsExactlyTheGamesFilesAsMpeg1Layer3At44100)
{
    std::set<std::string> written, wanted;
    for (const auto& entry : fs::directory_iterator(generatedSet())) written.insert(entry.path().filename().string());
    for (const Expected& e : Files) wanted.insert(e.name);
    EXPECT_EQ(written, wanted);

    for (const Expected& e : Files) {
        SCOPED_TRACE(e.name);
        const std::vector<unsigned char> bytes = readFile(generatedSet() / e.name);
        ASSERT_GT(bytes.size(), 400u);
        // The player tells an MP3 by its first bytes (the ".ktr" files have nothing else to
        // go by): a frame sync, MPEG-1, Layer III, 44100 Hz.
        EXPECT_EQ(bytes[0], 0xFF);
        EXPECT_EQ(bytes[1] & 0xFE, 0xFA);
        EXPECT_EQ((bytes[2] >> 2) & 3, 0);
        // The first frame is the info tag that gapless decoders read.
        const std::string head(bytes.begin(), bytes.begin() + 400);
        EXPECT_TRUE(head.find("Info") != std::string::npos || head.find("Xing") != std::string::npos);
        EXPECT_NE(head.find("LAME"), std::string::npos);

        const DecodedMp3& sound = decoded(e.name);
        EXPECT_EQ(sound.mpegVersion, MPG123_1_0);
        EXPECT_EQ(sound.layer, 3);
        EXPECT_EQ(sound.rate, 44100);
    }
}

TEST(SoundSet, LengthsFitWhatEachSoundIsFor)
{
    for (const Expected& e : Files) {
        SCOPED_TRACE(e.name);
        const double seconds = decoded(e.name).seconds();
        EXPECT_GE(seconds, e.minSeconds);
        EXPECT_LE(seconds, e.maxSeconds);
    }
}

TEST(SoundSet, EverySoundIsHeardAndNoneClips)
{
    for (const Expected& e : Files) {
        SCOPED_TRACE(e.name);
        for (const auto& channel : decoded(e.name).channels) {
            EXPECT_GT(toDb(loudestRms(channel, 0.1)), -25);
            EXPECT_LT(peak(channel), 0.95);  // headroom left after the MP3 coding
        }
    }
}

// How loud a sound is heard: the loudest tenth of a second of its loudest channel.
double heardDb(const char* name)
{
    double loudest = 0;
    for (const auto& channel : decoded(name).channels) loudest = std::max(loudest, loudestRms(channel, 0.1));
    return toDb(loudest);
}

TEST(SoundSet, EffectsStandInTiersAndMusicPlaysUnderThem)
{
    // Each tier is heard as one level, and a step of a few dB lies between the quietest
    // of a louder tier and the loudest of the next: an explosion over a shot, a shot over a
    // click of the interface, whatever their lengths.
    std::map<Tier, std::pair<double, double>> range;  // quietest, loudest
    for (const Expected* e : filesOf(Role::Effect)) {
        const double db = heardDb(e->name);
        auto [at, fresh] = range.try_emplace(e->tier, db, db);
        at->second = {std::min(at->second.first, db), std::max(at->second.second, db)};
    }
    ASSERT_EQ(range.size(), 3u);
    for (const auto& [tier, span] : range) EXPECT_LT(span.second - span.first, 1.5) << "tier " << int(tier);
    const std::pair<Tier, Tier> steps[] = {{Tier::Blast, Tier::Shot}, {Tier::Shot, Tier::Signal}};
    for (const auto& [louder, quieter] : steps) {
        const double step = range[louder].first - range[quieter].second;
        SCOPED_TRACE("tier " + std::to_string(int(louder)) + " over " + std::to_string(int(quieter)));
        EXPECT_GT(step, 2.0);
        EXPECT_LT(step, 8.0);
    }

    // A click of the interface must carry over the battle music: the music's loudest
    // stretch of a few seconds, as it is heard under a battle, stays clearly under the
    // quietest effect, and so does the music as a whole.
    for (const Expected* e : filesOf(Role::Loop)) {
        for (const auto& channel : decoded(e->name).channels) {
            EXPECT_LT(toDb(loudestRms(channel, 3.0)), range[Tier::Signal].first - 3) << e->name;
            EXPECT_LT(toDb(rms(channel)), range[Tier::Signal].first - 4) << e->name;
        }
    }
}

TEST(SoundSet, EffectsStartAtOnceAndEverythingShortEndsInSilence)
{
    for (const Expected& e : Files) {
        if (e.role == Role::Loop) continue;
        SCOPED_TRACE(e.name);
        double onset = 1e9;
        for (const auto& channel : decoded(e.name).channels) {
            onset = std::min(onset, onsetSeconds(channel, 0.1));
            EXPECT_LT(toDb(rms(channel, channel.size() - 220, 220)), -45);  // the last 5 ms
        }
        if (e.role == Role::Effect) {
            EXPECT_LT(onset, 0.005);
        }
    }
}

TEST(SoundSet, MusicLoopsComeRoundWithoutGapOrClick)
{
    for (const Expected* e : filesOf(Role::Loop)) {
        SCOPED_TRACE(e->name);
        for (const auto& x : decoded(e->name).channels) {
            // Playing on from the last sample into the first is a step like any other in
            // the music, not a click.
            const double seam = std::abs(x.front() - x.back());
            EXPECT_LE(seam, stepQuantile(x, 0.999));
            // And neither side of the seam is a stretch of silence (the encoder's padding).
            EXPECT_GT(toDb(rms(x, 0, 441)), -50);
            EXPECT_GT(toDb(rms(x, x.size() - 441, 441)), -50);
        }
    }
}

TEST(SoundSet, MusicCanPlayForAnHourWithoutWearing)
{
    for (const Expected* e : filesOf(Role::Loop)) {
        SCOPED_TRACE(e->name);
        for (const auto& x : decoded(e->name).channels) {
            EXPECT_LT(energyAbove(x, 6000), 0.01);  // no piercing top
            // Sections differ in strength, but nothing leaps out or drops away.
            const std::vector<double> windows = windowRms(x, 3.0);
            const auto [quietest, loudest] = std::minmax_element(windows.begin(), windows.end());
            const double range = toDb(*loudest) - toDb(*quietest);
            EXPECT_GT(range, 2.0);
            EXPECT_LT(range, 15.0);
        }
    }
}

TEST(SoundSet, IsReproducibleAndDecodesToTheSamplesItWasMadeOf)
{
    const fs::path again = scratchFolder("again");
    EXPECT_EQ(zorgant::assetgen::generateSounds(again), static_cast<int>(std::size(Files)));
    for (const Expected& e : Files)
        EXPECT_TRUE(readFile(again / e.name) == readFile(generatedSet() / e.name))
            << e.name << " differs between builds";
    fs::remove_all(again);

    // Each file decodes in step with the samples it was made of: no delay in front, no
    // padding behind, which is what lets the loops join.
    std::vector<std::future<zorgant::assetgen::Pcm>> rendered;
    for (const auto& entry : zorgant::assetgen::soundCatalogue())
        rendered.push_back(std::async(std::launch::async, entry.render));
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const std::string name(zorgant::assetgen::soundCatalogue()[i].fileName);
        SCOPED_TRACE(name);
        const zorgant::assetgen::Pcm pcm = rendered[i].get();
        const DecodedMp3& sound = decoded(name);
        ASSERT_EQ(sound.channels.size(), pcm.channels.size());
        ASSERT_EQ(sound.frames(), pcm.frames());
        for (std::size_t c = 0; c < pcm.channels.size(); ++c)
            EXPECT_GT(correlation(pcm.channels[c], sound.channels[c]), 0.97);
    }
}

TEST(SoundSet, GameMixerLoadsEveryFileWholeAndGapless)
{
    // The game's players decode whole files into SDL_mixer chunks. No sound card is needed
    // for that, and a test machine may have none.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048), 0) << Mix_GetError();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    ASSERT_EQ(frequency, 44100);
    const std::size_t bytesPerFrame = channels * SDL_AUDIO_BITSIZE(format) / 8;
    for (const Expected& e : Files) {
        SCOPED_TRACE(e.name);
        Mix_Chunk* chunk = Mix_LoadWAV((generatedSet() / e.name).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        EXPECT_EQ(chunk->alen / bytesPerFrame, decoded(e.name).frames());
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

}  // namespace

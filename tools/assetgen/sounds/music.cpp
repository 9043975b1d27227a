#include "music.h"

#include "composer.h"

namespace zorgant::assetgen::music {

using composer::Bass;
using composer::DrumPart;
using composer::Lead;

namespace {

// Two notes of a slow heart and nothing else.
constexpr DrumPart Heartbeat{"X..o............", "", "", "", "", ""};
constexpr DrumPart Light{"X.......o.......", "", "o.o.o.o.o.o.o.o.", "", "", ""};
constexpr DrumPart March{"X.......X.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "", "", "....x.......xoxx"};
constexpr DrumPart Full{"X.....x.X.......", "....X.......X...", "x.o.x.o.x.o.x.o.", "",
                        "..............o.", "....X.......XxXX"};
// The machines at full stride: a gallop in the kick, a clank off the beat.
constexpr DrumPart Driving{"X..x..X.X..x....", "....X.......X...", "xoxoxoxoxoxoxoxo",
                           "......o.........", "..o.......o...o.", "....X...X.xoXxXX"};

constexpr int D4 = 62;

}  // namespace

synth::Stereo battle()
{
    // D minor, with a flat second (Eb) for the stretch where the machines close in. The
    // last section winds down to the first, so the loop comes round as if it had never
    // ended.
    return composer::compose({.bpm = 96,
                              .tonic = D4,
                              .minor = true,
                              .seed = 1987,
                              .leadVoice = voices::lead,
                              .sections = {{"Dm Dm Bb Bb Gm Gm A A", &Light, Bass::Long, false, Lead::None},
                                           {"Dm Bb F C Dm Bb Gm A", &Full, Bass::Pulse, true, Lead::None},
                                           {"Dm Bb F C Dm Bb Gm A", &Full, Bass::Pulse, true, Lead::Theme},
                                           {"Dm Eb Dm Eb Cm Cm A A", &Driving, Bass::Drive, true, Lead::None},
                                           {"Gm Dm Bb A Gm Dm Bb A", &Driving, Bass::Drive, false, Lead::Variation},
                                           {"Bb F C Dm Bb F Gm A", &Light, Bass::Long, false, Lead::Counter},
                                           {"Dm Bb F C Dm Bb Gm A", &Full, Bass::Pulse, true, Lead::Theme},
                                           {"Dm Dm Bb Bb Gm Gm A A", &Light, Bass::Pulse, false, Lead::None}}});
}

synth::Stereo victory()
{
    // D major on the brass at a walking march: glad, not giddy.
    return composer::compose({.bpm = 100,
                              .tonic = D4,
                              .minor = false,
                              .seed = 2024,
                              .leadVoice = voices::brass,
                              .sections = {{"D D G G Bm Bm A A", &Light, Bass::Long, false, Lead::None},
                                           {"D A Bm G D A G A", &March, Bass::Pulse, true, Lead::Theme},
                                           {"G D Em A G D Em A", &March, Bass::Pulse, false, Lead::Variation},
                                           {"Bm G D A Bm G Em A", &Light, Bass::Long, false, Lead::Counter},
                                           {"D A Bm G D A G A", &March, Bass::Pulse, true, Lead::Theme}}});
}

synth::Stereo defeat()
{
    // Slow D minor over a failing heartbeat: the bells first, then the lead alone.
    return composer::compose({.bpm = 64,
                              .tonic = D4,
                              .minor = true,
                              .seed = 1941,
                              .leadVoice = voices::lead,
                              .sections = {{"Dm Dm Bb Bb Gm Gm A A", &Heartbeat, Bass::Long, false, Lead::Counter},
                                           {"Dm Dm Gm Gm Bb Bb A A", &Heartbeat, Bass::Long, false, Lead::Variation}}});
}

}  // namespace zorgant::assetgen::music

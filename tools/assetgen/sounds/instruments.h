#pragma once
// The voices the music is played on. The effects are built from the same oscillators and
// noise, so the whole game shares one metallic, electronic palette.
#include <cstdint>

#include "synth.h"

namespace zorgant::assetgen::voices {

using synth::Mono;

// Drums; the seed picks the noise, so a part can alternate a few takes of one hit and
// does not sound like a machine gun.
Mono kick(std::uint64_t seed);
Mono snare(std::uint64_t seed);
Mono hat(std::uint64_t seed, bool open);
Mono clank(std::uint64_t seed);  // a struck steel plate: the mechanical colour of the battle

// Pitched voices: a note of `seconds` held, then its release (the buffer holds both).
Mono bass(double hz, double seconds, double velocity);
Mono pad(double hz, double seconds, double velocity);
Mono pluck(double hz, double seconds, double velocity);
Mono lead(double hz, double seconds, double velocity);
Mono brass(double hz, double seconds, double velocity);
Mono bell(double hz, double seconds, double velocity);

using Voice = Mono (*)(double hz, double seconds, double velocity);

}  // namespace zorgant::assetgen::voices

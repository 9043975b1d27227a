#pragma once
// Sets the levels of the set in the order a player feels them: explosions and missile
// launches over the shots, the shots over the acknowledgements and beeps of the interface,
// the music under all of them; nothing reaches full scale, where the MP3 decoder would clip.
#include "mp3_writer.h"
#include "synth.h"

namespace zorgant::assetgen {

// How loud an effect stands in the mix, loudest first.
enum class EffectTier { Blast, Shot, Signal };

// Short fades at both ends, then the level of its tier. Effects are measured by their
// loudest tenth of a second, which is how loud a shot or a beep is heard whatever its length.
Pcm finishEffect(synth::Mono sound, EffectTier tier);
Pcm finishEffect(synth::Stereo sound, EffectTier tier);
// Music is measured by its loudest three seconds. A loop keeps its ends untouched: its
// end has to run straight into its start.
Pcm finishMusic(synth::Stereo music, bool loop);

}  // namespace zorgant::assetgen

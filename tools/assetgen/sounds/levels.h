#pragma once
// Evens out the levels of the set: every effect is heard about as loud as every other,
// every piece of music sits below them, and nothing reaches full scale, where the MP3
// decoder would clip.
#include "mp3_writer.h"
#include "synth.h"

namespace zorgant::assetgen {

// Short fades at both ends, then the level. Effects are measured by their loudest tenth
// of a second, which is how loud a shot or a beep is heard whatever its length.
Pcm finishEffect(synth::Mono sound);
Pcm finishEffect(synth::Stereo sound);
// Music is measured by its loudest three seconds. A loop keeps its ends untouched: its
// end has to run straight into its start.
Pcm finishMusic(synth::Stereo music, bool loop);

}  // namespace zorgant::assetgen

#pragma once
// The music: three loops and two jingles, all on the voices of instruments.h.
#include "synth.h"

namespace zorgant::assetgen::music {

synth::Stereo battle();   // briefing3.mp3: under every battle, for as long as it lasts
synth::Stereo victory();  // intro.mp3: the victory screens and the final cutscene
synth::Stereo defeat();   // suck2.mp3: the defeat slideshow

synth::Stereo missionComplete();  // complete.mp3: a short fanfare
synth::Stereo missionFailed();    // briefing.mp3: a short theme that sinks

}  // namespace zorgant::assetgen::music

/*
 * Lists every generated sound file with its kind and a function that renders its finished samples,
 * and turns rendered samples into file bytes. Music loops go through finishMusic with true and
 * jingles with false; effects go through finishEffect with a tier of Shot, Blast or Signal.
 */
#include "catalogue.h"

#include "effects.h"
#include "levels.h"
#include "music.h"

namespace zorgant::assetgen {

const std::vector<SoundEntry>& soundCatalogue()
{
    using K = SoundKind;
    using T = EffectTier;
    // Built once on the first call and kept for the rest of the run. The lambdas capture nothing,
    // so each converts to the plain function pointer that render expects, and nothing is rendered
    // until a caller invokes it.
    static const std::vector<SoundEntry> Catalogue = {
        {"briefing3.mp3", K::MusicLoop, [] { return finishMusic(music::battle(), true); }},
        {"intro.mp3", K::MusicLoop, [] { return finishMusic(music::victory(), true); }},
        {"suck2.mp3", K::MusicLoop, [] { return finishMusic(music::defeat(), true); }},
        {"complete.mp3", K::Jingle, [] { return finishMusic(music::missionComplete(), false); }},
        {"briefing.mp3", K::Jingle, [] { return finishMusic(music::missionFailed(), false); }},
        {"fire.mp3", K::Effect, [] { return finishEffect(effects::cannonShot(), T::Shot); }},
        {"exp1.mp3", K::Effect, [] { return finishEffect(effects::explosion(), T::Blast); }},
        {"flag_get2.mp3", K::Effect, [] { return finishEffect(effects::unitsSelected(), T::Signal); }},
        {"electromash.mp3", K::Effect, [] { return finishEffect(effects::buildingSelected(), T::Signal); }},
        {"ROCKETRELEASE.mp3", K::Effect, [] { return finishEffect(effects::rocketLaunch(), T::Blast); }},
        {"zvbeep.mp3", K::Effect, [] { return finishEffect(effects::pageBeep(), T::Signal); }},
        {"ТЕСТ.mp3", K::Effect, [] { return finishEffect(effects::soundTest(), T::Signal); }},
        {"kbt.ktr", K::Effect, [] { return finishEffect(effects::armourCheat(), T::Signal); }},
        {"MPs.ktr", K::Effect, [] { return finishEffect(effects::ammunitionCheat(), T::Signal); }},
        {"ISA.ktr", K::Effect, [] { return finishEffect(effects::mapCheat(), T::Signal); }},
        {"RRR.ktr", K::Effect, [] { return finishEffect(effects::resourcesCheat(), T::Signal); }},
    };
    return Catalogue;
}

// The bit rate follows the channel count: one channel gets 96, any other count gets 128.
std::vector<unsigned char> encodeSound(const Pcm& pcm) { return encodeMp3(pcm, pcm.channels.size() == 1 ? 96 : 128); }

}  // namespace zorgant::assetgen

#include "catalogue.h"

#include "effects.h"
#include "levels.h"
#include "music.h"

namespace zorgant::assetgen {

const std::vector<SoundEntry>& soundCatalogue()
{
    using K = SoundKind;
    static const std::vector<SoundEntry> Catalogue = {
        {"briefing3.mp3", K::MusicLoop, [] { return finishMusic(music::battle(), true); }},
        {"intro.mp3", K::MusicLoop, [] { return finishMusic(music::victory(), true); }},
        {"suck2.mp3", K::MusicLoop, [] { return finishMusic(music::defeat(), true); }},
        {"complete.mp3", K::Jingle, [] { return finishMusic(music::missionComplete(), false); }},
        {"briefing.mp3", K::Jingle, [] { return finishMusic(music::missionFailed(), false); }},
        {"fire.mp3", K::Effect, [] { return finishEffect(effects::cannonShot()); }},
        {"exp1.mp3", K::Effect, [] { return finishEffect(effects::explosion()); }},
        {"flag_get2.mp3", K::Effect, [] { return finishEffect(effects::unitsSelected()); }},
        {"electromash.mp3", K::Effect, [] { return finishEffect(effects::buildingSelected()); }},
        {"ROCKETRELEASE.mp3", K::Effect, [] { return finishEffect(effects::rocketLaunch()); }},
        {"zvbeep.mp3", K::Effect, [] { return finishEffect(effects::pageBeep()); }},
        {"ТЕСТ.mp3", K::Effect, [] { return finishEffect(effects::soundTest()); }},
        {"kbt.ktr", K::Effect, [] { return finishEffect(effects::armourCheat()); }},
        {"MPs.ktr", K::Effect, [] { return finishEffect(effects::ammunitionCheat()); }},
        {"ISA.ktr", K::Effect, [] { return finishEffect(effects::mapCheat()); }},
        {"RRR.ktr", K::Effect, [] { return finishEffect(effects::resourcesCheat()); }},
    };
    return Catalogue;
}

std::vector<unsigned char> encodeSound(const Pcm& pcm) { return encodeMp3(pcm, pcm.channels.size() == 1 ? 96 : 128); }

}  // namespace zorgant::assetgen

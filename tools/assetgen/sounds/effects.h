#pragma once
// The short sounds of the game, before their levels are evened out (see levels.h).
#include "synth.h"

namespace zorgant::assetgen::effects {

synth::Mono cannonShot();        // fire.mp3
synth::Mono explosion();         // exp1.mp3
synth::Mono unitsSelected();     // flag_get2.mp3
synth::Mono buildingSelected();  // electromash.mp3
synth::Mono rocketLaunch();      // ROCKETRELEASE.mp3
synth::Mono pageBeep();          // zvbeep.mp3
synth::Stereo soundTest();       // ТЕСТ.mp3: left, middle, right, then all together

// Confirmations of the cheat codes, each its own kind of sound.
synth::Mono armourCheat();      // kbt.ktr: a struck armour plate
synth::Mono ammunitionCheat();  // MPs.ktr: a magazine loaded, a ready signal
synth::Mono mapCheat();         // ISA.ktr: a radar ping and its echoes
synth::Mono resourcesCheat();   // RRR.ktr: crystals chiming upwards

}  // namespace zorgant::assetgen::effects

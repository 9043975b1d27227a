#pragma once
// Algorithmic composition of the music loops. A piece is a list of sections; each names
// its chords a bar at a time and which parts play (drums, bass, pad, arpeggio, lead). The
// lead's theme comes from the piece's seed and returns whenever a section asks for it, so
// the music has something to recognise; variations and counter-melodies get seeds of their
// own. The same seed gives the same music in every build.
#include <cstdint>
#include <string_view>
#include <vector>

#include "instruments.h"
#include "sequencer.h"

namespace zorgant::assetgen::composer {

struct Chord {
    int root;                // pitch class, 0 = C
    std::vector<int> tones;  // pitch classes, root first
};
// "D", "Dm", "Bb", "F#m", "A7", "Gm7", "Csus", "Bdim"; raises std::invalid_argument.
Chord parseChord(std::string_view name);
// The chord's tones between low (included) and low + 12, each held for `beats`.
std::vector<sequencer::Note> chordNotes(const Chord& chord, double beat, double beats, int low, double velocity);

// Sixteen steps a bar each (see sequencer::placeSteps); `fill` replaces the snare in the
// last bar of a section, to lead into the next.
struct DrumPart {
    std::string_view kick, snare, hat, openHat, clank, fill;
};

enum class Bass { Long, Pulse, Drive };
enum class Lead { None, Theme, Variation, Counter };

struct Section {
    std::string_view chords;  // chord names, one a bar, separated by spaces
    const DrumPart* drums;    // nullptr: no drums
    Bass bass;
    bool arpeggio;
    Lead lead;
};

struct Piece {
    double bpm;
    int tonic;  // MIDI note of the key's first degree
    bool minor;
    std::uint64_t seed;
    voices::Voice leadVoice;
    std::vector<Section> sections;
};

// The whole piece as one seamless loop.
synth::Stereo compose(const Piece& piece);

}  // namespace zorgant::assetgen::composer

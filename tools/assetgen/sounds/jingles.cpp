// The two short pieces that close a battle, on the voices of the loops.
#include "composer.h"
#include "music.h"

namespace zorgant::assetgen::music {

using sequencer::Note;
using sequencer::Tempo;
using sequencer::Timeline;

namespace {

// Each chord of a progression held on a voice, with its root in the bass.
void placeChords(Timeline& timeline, const Tempo& tempo, std::initializer_list<std::pair<const char*, Note>> chords,
                 voices::Voice voice, double gain)
{
    std::vector<Note> tones, roots;
    for (const auto& [name, at] : chords) {
        const composer::Chord chord = composer::parseChord(name);
        for (const Note& n : composer::chordNotes(chord, at.beat, at.beats, static_cast<int>(at.pitch), at.velocity))
            tones.push_back(n);
        for (const Note& n : composer::chordNotes({chord.root, {chord.root}}, at.beat, at.beats, 33, at.velocity))
            roots.push_back(n);
    }
    sequencer::placeNotes(timeline, tempo, tones, voice, gain, 0.1);
    sequencer::placeNotes(timeline, tempo, roots, voices::bass, 0.4);
}

void placeHits(Timeline& timeline, const Tempo& tempo, std::initializer_list<double> beats, const synth::Mono& hit,
               double gain)
{
    for (double beat : beats) timeline.place(hit, beat * tempo.beat(), gain);
}

synth::Stereo ending(Timeline& timeline)
{
    synth::Stereo& mix = timeline.mix();
    for (synth::Mono* channel : {&mix.left, &mix.right}) synth::fadeEdges(*channel, 0.002, 0.4);
    return mix;
}

}  // namespace

synth::Stereo missionComplete()
{
    // A triplet call on the brass and the answer climbing to the octave over D major.
    const Tempo tempo{112};
    Timeline timeline(7.0, false);
    const double third = 1.0 / 3;
    sequencer::placeNotes(timeline, tempo,
                          {{0, third, 57},
                           {third, third, 57},
                           {2 * third, third, 57},
                           {1, 1, 62},
                           {2, 1, 66},
                           {3, 1.9, 69},
                           {5, 0.5, 67},
                           {5.5, 0.5, 69},
                           {6, 1, 71},
                           {7, 4.5, 74}},
                          voices::brass, 0.45, -0.1);
    placeChords(timeline, tempo,
                {{"D", {1, 3.9, 50, 0.7}}, {"G", {5, 1, 50, 0.7}}, {"A", {6, 1, 50, 0.75}}, {"D", {7, 4.5, 50, 0.8}}},
                voices::brass, 0.22);
    placeHits(timeline, tempo, {1, 3, 5, 6, 7}, voices::kick(7), 0.8);
    placeHits(timeline, tempo, {6, 6.25, 6.5, 6.75}, voices::snare(7), 0.3);
    placeHits(timeline, tempo, {7}, voices::hat(7, true), 0.3);
    return ending(timeline);
}

synth::Stereo missionFailed()
{
    // The lead falls through the chords to the low A, the harmony settles on D minor, and
    // then the whole machine runs down like a motor losing power.
    const Tempo tempo{66};
    Timeline timeline(8.5, false);
    sequencer::placeNotes(timeline, tempo, {{0, 1, 69}, {1, 1, 67}, {2, 1, 65}, {3, 1, 62}, {4, 1.5, 58}, {5.5, 3, 57}},
                          voices::lead, 0.3);
    placeChords(
        timeline, tempo,
        {{"Dm", {0, 2, 53, 0.8}}, {"Bb", {2, 2, 53, 0.8}}, {"Gm", {4, 1.5, 53, 0.8}}, {"Dm", {5.5, 3.5, 50, 0.8}}},
        voices::pad, 0.3);
    placeHits(timeline, tempo, {5.5}, voices::kick(3), 0.9);
    synth::Stereo& mix = timeline.mix();
    for (synth::Mono* channel : {&mix.left, &mix.right}) *channel = synth::sinking(*channel, 5.0, 0.6);
    return ending(timeline);
}

}  // namespace zorgant::assetgen::music

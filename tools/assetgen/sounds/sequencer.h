#pragma once
// A tiny sequencer: a timeline to place sounds on, a tempo to count bars and beats with,
// drum parts written as sixteen steps to the bar and notes played on a voice.
#include <algorithm>
#include <string_view>
#include <vector>

#include "instruments.h"
#include "synth.h"

namespace zorgant::assetgen::sequencer {

using synth::Mono;
using synth::Stereo;

// A stretch of music being assembled. On a loop whatever rings past the end sounds at the
// start, as it will on the next pass, so the seam is as smooth as any bar line.
class Timeline {
public:
    Timeline(double seconds, bool loop) : mix_(synth::samplesFor(seconds)), loop_(loop) {}
    // pan -1 (left) .. 1 (right), at equal power.
    void place(const Mono& sound, double atSeconds, double gain, double pan = 0);
    bool loops() const { return loop_; }
    Stereo& mix() { return mix_; }

    // Runs a stateful effect (float -> float) over a channel. On a loop the effect first
    // hears the last stretch of it, so filters and echoes carry their state across the
    // seam; the echoes of the music die away well within that stretch.
    template <class Effect>
    void process(synth::Mono& channel, Effect&& effect) const
    {
        if (loop_) {
            const std::size_t warmUp = std::min(channel.size(), synth::samplesFor(WarmUpSeconds));
            for (std::size_t i = channel.size() - warmUp; i < channel.size(); ++i) effect(channel[i]);
        }
        for (float& v : channel) v = effect(v);
    }
    static constexpr double WarmUpSeconds = 12;

private:
    Stereo mix_;
    bool loop_;
};

struct Tempo {
    double bpm;
    int beatsPerBar = 4;
    double beat() const { return 60.0 / bpm; }
    double bar() const { return beat() * beatsPerBar; }
    double step() const { return beat() / 4; }
    double at(double bar, double beat = 0) const { return bar * this->bar() + beat * this->beat(); }
};

// One bar of a drum part as sixteen steps: 'X' accented, 'x' plain, 'o' soft, anything
// else a rest. The hits go round the takes in an order fixed by bar and step.
struct Hits {
    std::vector<Mono> takes;
    double gain;
    double pan = 0;
};
void placeSteps(Timeline& timeline, const Tempo& tempo, int bar, std::string_view steps, const Hits& hits);

struct Note {
    double beat;   // from the start of the piece
    double beats;  // held for
    double pitch;  // MIDI note number
    double velocity = 1;
};
// A send also places each note, at its own gain, on a second timeline (an effect bus).
struct Send {
    Timeline* timeline;
    double gain;
};
void placeNotes(Timeline& timeline, const Tempo& tempo, const std::vector<Note>& notes, voices::Voice voice,
                double gain, double pan = 0, Send send = {nullptr, 0});

}  // namespace zorgant::assetgen::sequencer

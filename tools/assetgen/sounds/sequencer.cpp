/*
 * Lays sounds on a Timeline's stereo mix. place pans at equal power and, without a loop, mixes
 * through mixInto, which drops whatever falls outside the mix. On a loop it wraps whatever runs
 * past the end to the start. placeSteps and placeNotes turn drum steps and notes into calls to
 * place.
 */
#include "sequencer.h"

#include <cmath>

namespace zorgant::assetgen::sequencer {

using namespace synth;

void Timeline::place(const Mono& sound, double atSeconds, double gain, double pan)
{
    // Pan -1..1 maps to 0..π/2: pan 0 gives each channel gain × 0.707, and pan -1 puts everything
    // on the left.
    const double angle = (pan + 1) * Pi / 4;
    const double gains[] = {gain * std::cos(angle), gain * std::sin(angle)};
    Mono* channels[] = {&mix_.left, &mix_.right};
    const auto length = static_cast<std::ptrdiff_t>(mix_.size());
    // An empty mix holds nothing, and the modulo below would divide by zero.
    if (length == 0) return;
    auto start = static_cast<std::ptrdiff_t>(std::lround(atSeconds * SampleRate));
    if (!loop_) {
        for (int c = 0; c < 2; ++c) mixInto(*channels[c], sound, start, gains[c]);
        return;
    }
    // Lay the sound down in pieces that each fit before the end, wrapping to the start.
    start = ((start % length) + length) % length;
    for (std::ptrdiff_t done = 0; done < static_cast<std::ptrdiff_t>(sound.size());) {
        const std::ptrdiff_t at = (start + done) % length;
        // The smaller of the room before the end and what is left of the sound, so a sound longer
        // than the timeline wraps round more than once.
        const std::ptrdiff_t piece = std::min<std::ptrdiff_t>(length - at, sound.size() - done);
        for (int c = 0; c < 2; ++c) {
            float* out = channels[c]->data() + at;
            for (std::ptrdiff_t i = 0; i < piece; ++i) out[i] += static_cast<float>(gains[c] * sound[done + i]);
        }
        done += piece;
    }
}

void placeSteps(Timeline& timeline, const Tempo& tempo, int bar, std::string_view steps, const Hits& hits)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const char c = steps[i];
        const double accent = c == 'X' ? 1.0 : c == 'x' ? 0.75 : c == 'o' ? 0.45 : 0.0;
        if (accent == 0) continue;
        // The same bar and step always pick the same take: bar 1, step 2 with four takes gives 27
        // % 4 = 3.
        const Mono& hit = hits.takes[(bar * 17 + i * 5) % hits.takes.size()];
        timeline.place(hit, tempo.at(bar) + i * tempo.step(), hits.gain * accent, hits.pan);
    }
}

void placeNotes(Timeline& timeline, const Tempo& tempo, const std::vector<Note>& notes, voices::Voice voice,
                double gain, double pan, Send send)
{
    for (const Note& n : notes) {
        const Mono sound = voice(midiHz(n.pitch), n.beats * tempo.beat(), n.velocity);
        // Note times count beats from the start of the piece; the send gets the same sound and
        // pan.
        timeline.place(sound, n.beat * tempo.beat(), gain, pan);
        if (send.timeline) send.timeline->place(sound, n.beat * tempo.beat(), send.gain, pan);
    }
}

}  // namespace zorgant::assetgen::sequencer

/*
 * Turns a Piece into a stereo track. Each section's chord string is parsed into bars, and each bar
 * gets drums, bass, an optional arpeggio and pad chords; a MelodyWriter writes the lead or the
 * counter-melody for each section that has one. All notes go onto a main timeline, and the
 * arpeggio, lead and counter also send into an echo timeline. That timeline is delayed separately
 * on each side and mixed back in, and finally each channel is filtered against rumble and hiss.
 */
#include "composer.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>

namespace zorgant::assetgen::composer {

using namespace synth;
using sequencer::Hits;
using sequencer::Note;
using sequencer::Tempo;
using sequencer::Timeline;

namespace {

// Every bar has four beats, and note times are counted in beats from the start of the piece, so
// bar 3 starts at beat 12.
constexpr int BeatsPerBar = 4;

// Levels of the parts in the mix: the drums and bass carry it, the hats stay back so that
// an hour of them does not wear on the ear.
constexpr double KickGain = 0.6, SnareGain = 0.36, HatGain = 0.11, OpenHatGain = 0.09, ClankGain = 0.2;
// The counter-melody is mixed at the same level as the lead; the pad and the arpeggio sit below
// both.
constexpr double BassGain = 0.32, PadGain = 0.16, ArpGain = 0.12, LeadGain = 0.3, CounterGain = 0.3;
// The arpeggio and the counter send to the echo at 0.6 of their gain and the lead at 0.35; the
// echo comes back into the mix at half level.
constexpr double ArpEcho = 0.6, LeadEcho = 0.35, EchoReturn = 0.5;

// C++ % keeps the sign of a negative operand, so adding 12 and taking % again folds the result
// into 0..11: -1 gives 11.
int pitchClass(int pitch)
{
    return ((pitch % 12) + 12) % 12;
}
// The pitch of pitch class pc in [low, low + 12).
int placeAbove(int pc, int low)
{
    // Example: pc 2 with low 33 gives pitchClass(-31) = 5, so the result is 38, the D above A1.
    return low + pitchClass(pc - low);
}
bool hasTone(const Chord& chord, int pitch)
{
    // Chord tones are stored as pitch classes, so any octave of the pitch matches.
    return std::find(chord.tones.begin(), chord.tones.end(), pitchClass(pitch)) != chord.tones.end();
}
bool sameChord(const Chord& a, const Chord& b)
{
    // Both the root and the tones must match, in the same order, so C and Cm differ.
    return a.root == b.root && a.tones == b.tones;
}

// Splits on single or repeated spaces. An empty or all-space string gives no chords, and any token
// that parseChord rejects throws from here.
std::vector<Chord> parseChords(std::string_view names)
{
    std::vector<Chord> chords;
    while (!names.empty()) {
        const auto start = names.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        names.remove_prefix(start);
        const auto end = std::min(names.find(' '), names.size());
        chords.push_back(parseChord(names.substr(0, end)));
        names.remove_prefix(end);
    }
    return chords;
}

struct Scale {
    int tonic;
    // Held by reference; both arrays used with it are namespace constants, so they outlive any
    // Scale.
    const std::array<int, 7>& steps;
    int pitch(int degree) const
    {
        // The octave rounds down for negative degrees as well. Degree -1 gives octave -1 and step
        // 6, one degree below the tonic; degree -8 gives octave -2 and step 6.
        const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        return tonic + 12 * octave + steps[degree - 7 * octave];
    }
    bool contains(int pitch) const
    {
        // True when the pitch, measured from the tonic, lands on one of the seven steps in any
        // octave.
        return std::find(steps.begin(), steps.end(), pitchClass(pitch - tonic)) != steps.end();
    }
};
constexpr std::array<int, 7> MinorSteps = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> MajorSteps = {0, 2, 4, 5, 7, 9, 11};

// Writes the lead: bars of rhythm arranged as a phrase (A B A C A B D, and a long note to
// close the section), the pitch walking the scale in small steps and landing on a chord
// tone on the strong beats. A bar whose rhythm comes back replays its steps too, which is
// what makes a motif of it.
class MelodyWriter {
public:
    // Climbs from degree -35 to the lowest and highest degrees whose pitches lie in [low, high],
    // then starts the line midway. With tonic 57 in minor and a range of 62..79, the degrees run
    // from 3 (62) to 13 (79) and the line starts at 8 (71).
    MelodyWriter(const Scale& scale, std::uint64_t seed, int low, int high) : scale_(scale), rng_(seed)
    {
        while (scale_.pitch(lowest_) < low) ++lowest_;
        highest_ = lowest_;
        while (scale_.pitch(highest_ + 1) <= high) ++highest_;
        degree_ = (lowest_ + highest_) / 2;
    }

    std::vector<Note> phrase(const std::vector<Chord>& chords, int firstBar, bool slow)
    {
        // Indexed by bar modulo 8; the last bar of the chords always takes the motif Z instead.
        static constexpr char Form[] = "ABACABDA";
        std::vector<Note> notes;
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            const bool closing = bar + 1 == chords.size();
            const char motif = closing ? 'Z' : Form[bar % 8];
            // Rhythms and steps are remembered per motif letter for the life of this writer, so a
            // letter that comes back reuses both.
            if (!rhythms_.count(motif)) rhythms_[motif] = pickRhythm(slow || closing);
            const bool replay = steps_.count(motif) > 0;
            // Indexing inserts an empty list the first time a letter is seen, which is why replay
            // had to be decided on the line above.
            std::vector<int>& steps = steps_[motif];
            const std::vector<double>& rhythm = rhythms_[motif];
            double beat = 0;
            std::size_t k = 0;
            for (std::size_t i = 0; i < rhythm.size(); ++i) {
                const double length = rhythm[i];
                // A negative length is a rest: it moves the beat on without a note or a step.
                if (length < 0) {
                    beat -= length;
                    continue;
                }
                // On replay the stored step is reused. If the stored list runs short, fresh steps
                // are drawn but not recorded.
                const int step = replay && k < steps.size() ? steps[k] : drawStep();
                if (!replay) steps.push_back(step);
                ++k;
                degree_ = std::clamp(degree_ + step, lowest_, highest_);
                // Beats 0 and 2 are strong, and there the nearest chord tone overrides the walk,
                // though the drawn step still counts toward the motif. For the rhythm {1.5, 0.5,
                // 2} the notes fall on beats 0, 1.5 and 2, so the first and last are snapped.
                const bool strong = beat == 0 || beat == 2;
                if (strong) degree_ = nearestChordTone(chords[bar], false);
                // The last note of the section lands on the chord's root.
                if (closing && i + 1 == rhythm.size()) degree_ = nearestChordTone(chords[bar], true);
                // Start times are absolute in beats. Each note sounds for 95 percent of its
                // length, which leaves a short gap before the next.
                notes.push_back({static_cast<double>((firstBar + bar) * BeatsPerBar) + beat, length * 0.95,
                                 static_cast<double>(fitToChord(scale_.pitch(degree_), chords[bar])),
                                 strong ? 0.95 : 0.8});
                beat += length;
            }
        }
        return notes;
    }

private:
    // Every rhythm below adds up to four beats, rests included, so each one fills exactly one bar.
    std::vector<double> pickRhythm(bool slow)
    {
        // Beats a note; a negative length is a rest.
        static const std::vector<std::vector<double>> Busy = {
            {2, 1, 1},     {1, 1, 2},         {1.5, 0.5, 2}, {1, 0.5, 0.5, 2}, {0.5, 0.5, 1, 1, 1},
            {-1, 1, 1, 1}, {-0.5, 0.5, 1, 2}, {1, 1, 1, 1},  {3, 1},           {1.5, 1.5, 1}};
        static const std::vector<std::vector<double>> Calm = {{4}, {2, 2}, {3, 1}, {-2, 2}};
        const auto& from = slow ? Calm : Busy;
        return from[rng_.below(static_cast<int>(from.size()))];
    }

    int drawStep()
    {
        static constexpr int Steps[] = {-4, -3, -2, -1, 0, 1, 2, 3, 4};
        static constexpr double Weights[] = {0.3, 0.5, 1.2, 3, 0.8, 3, 1.2, 0.5, 0.3};
        // The weights total 10.8, so the draw is scaled by that total and weights are subtracted
        // until one exceeds what remains. That gives a step of 1 up or down about 28 percent of
        // the time each, no step about 7 percent and a leap of 4 about 3 percent. The loop stops
        // at the last entry, so it can never run past the table.
        double pick = rng_.uniform() * 10.8;
        std::size_t i = 0;
        while (i + 1 < std::size(Steps) && pick >= Weights[i]) pick -= Weights[i++];
        int step = Steps[i];
        // A line that has climbed turns back down, and the other way round.
        const int middle = (lowest_ + highest_) / 2;
        // More than three degrees above the middle of the range, a rising step is flipped
        // downward; more than three below, a falling step is flipped upward. Inside that band
        // steps pass unchanged.
        if ((degree_ > middle + 3 && step > 0) || (degree_ < middle - 3 && step < 0)) step = -step;
        return step;
    }

    int nearestChordTone(const Chord& chord, bool rootOnly) const
    {
        // Searches outward up to six degrees, lower before higher at each distance, and skips
        // degrees outside the range. With rootOnly set, only the chord root matches. If nothing
        // matches, the degree stays put.
        for (int offset : {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6}) {
            const int d = degree_ + offset;
            if (d < lowest_ || d > highest_) continue;
            const int pc = pitchClass(scale_.pitch(d));
            if (rootOnly ? pc == chord.root : hasTone(chord, pc)) return d;
        }
        return degree_;
    }

    // Chords from outside the key (the major dominant of a minor key, the flat second)
    // bend the scale: a note a semitone off such a chord tone takes the chord tone.
    int fitToChord(int pitch, const Chord& chord) const
    {
        // Example: in A minor over an E chord (E, G#, B), G is not a chord tone but G# is and lies
        // outside the scale, so G becomes G#. Raising is tried before lowering.
        if (hasTone(chord, pitch)) return pitch;
        for (int bend : {1, -1})
            if (hasTone(chord, pitch + bend) && !scale_.contains(pitch + bend)) return pitch + bend;
        return pitch;
    }

    Scale scale_;
    Rng rng_;
    // The lowest degree starts far below any range so the constructor can climb from it; the
    // constructor sets the other two.
    int lowest_ = -35, highest_ = 0, degree_ = 0;
    std::map<char, std::vector<double>> rhythms_;
    std::map<char, std::vector<int>> steps_;
};

struct Kit {
    Hits kick, snare, hat, openHat, clank;
};

// Each drum gets three takes, its gain and, for every drum except the kick, one more value.
Kit makeKit(std::uint64_t seed)
{
    // Take seeds mix the piece seed, a salt per drum and the take number. Within one kit all
    // fifteen seeds differ, and the same piece seed always yields the same seeds.
    auto takes = [seed](auto make, std::uint64_t salt) {
        std::vector<Mono> result;
        for (std::uint64_t i = 0; i < 3; ++i) result.push_back(make(seed * 1009 + salt * 31 + i));
        return result;
    };
    return {{takes(voices::kick, 1), KickGain},
            {takes(voices::snare, 2), SnareGain, 0.05},
            {takes([](std::uint64_t s) { return voices::hat(s, false); }, 3), HatGain, 0.3},
            {takes([](std::uint64_t s) { return voices::hat(s, true); }, 4), OpenHatGain, 0.3},
            {takes(voices::clank, 5), ClankGain, -0.35}};
}

void placeDrums(Timeline& timeline, const Tempo& tempo, const Kit& kit, const DrumPart& part, int bar, bool fill)
{
    sequencer::placeSteps(timeline, tempo, bar, part.kick, kit.kick);
    // On a fill bar the fill pattern replaces the snare, unless the part has no fill, in which
    // case the usual snare pattern plays.
    sequencer::placeSteps(timeline, tempo, bar, fill && !part.fill.empty() ? part.fill : part.snare, kit.snare);
    sequencer::placeSteps(timeline, tempo, bar, part.hat, kit.hat);
    sequencer::placeSteps(timeline, tempo, bar, part.openHat, kit.openHat);
    sequencer::placeSteps(timeline, tempo, bar, part.clank, kit.clank);
}

void addBass(std::vector<Note>& notes, Bass style, const Chord& chord, int bar)
{
    // Roots land in [33, 45): an A root gives 33 and a G# root gives 44.
    const double root = placeAbove(chord.root, 33);  // A1 .. G#2
    const double start = bar * BeatsPerBar;
    switch (style) {
        case Bass::Long:
            // One held note per bar, ending 0.1 beat before the next bar.
            notes.push_back({start, BeatsPerBar - 0.1, root, 0.85});
            break;
        case Bass::Pulse: {
            static constexpr double Velocity[] = {1, 0.6, 0.8, 0.6, 0.9, 0.6, 0.8, 0.7};
            for (int i = 0; i < 8; ++i)
                notes.push_back({start + i * 0.5, 0.4, i == 7 ? root + 12 : i == 6 ? root + 7 : root, Velocity[i]});
            break;
        }
        case Bass::Drive: {
            // The pattern is in sixteenths: X is an accented root, x a softer one and a dot a
            // rest. The two x in the last beat (steps 14 and 15) jump an octave, which makes
            // twelve notes a bar.
            static constexpr std::string_view Gallop = "X.xxX.xxX.xxX.xx";
            for (std::size_t i = 0; i < Gallop.size(); ++i)
                if (Gallop[i] != '.')
                    notes.push_back({start + i * 0.25, 0.2, i >= 12 && Gallop[i] == 'x' ? root + 12 : root,
                                     Gallop[i] == 'X' ? 1.0 : 0.7});
            break;
        }
    }
}

void addArpeggio(std::vector<Note>& notes, const Chord& chord, int bar, int pattern)
{
    static constexpr int Patterns[][16] = {{0, 1, 2, 3, 1, 2, 3, 4, 2, 3, 4, 3, 2, 1, 2, 1},
                                           {0, 2, 1, 3, 2, 4, 3, 2, 0, 2, 1, 3, 2, 4, 3, 2},
                                           {4, 3, 2, 1, 3, 2, 1, 0, 4, 3, 2, 1, 2, 1, 0, 1}};
    std::vector<int> tones;
    // Chord tones are placed in [57, 69) and sorted, then the two lowest are repeated an octave
    // up; Am gives 57, 60, 64, 69, 72. The patterns reach index 4, so a seventh chord's sixth tone
    // is never played. The pattern index must be 0 to 2.
    for (int pc : chord.tones) tones.push_back(placeAbove(pc, 57));
    std::sort(tones.begin(), tones.end());
    tones.push_back(tones[0] + 12);
    tones.push_back(tones[1] + 12);
    for (int i = 0; i < 16; ++i)
        notes.push_back({bar * BeatsPerBar + i * 0.25, 0.25,
                         static_cast<double>(tones[Patterns[pattern][i] % tones.size()]), i % 4 == 0 ? 0.9 : 0.6});
}

}  // namespace

Chord parseChord(std::string_view name)
{
    // Indexed by the letter's distance from A: A gives 9 and C gives 0.
    static constexpr int Naturals[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("no chord: " + std::string(name));
    int root = Naturals[name[0] - 'A'];
    std::string_view rest = name.substr(1);
    if (!rest.empty() && (rest[0] == '#' || rest[0] == 'b')) {
        // A sharp or a flat moves the root a semitone; Cb gives -1, which is folded to 11 below.
        root += rest[0] == '#' ? 1 : -1;
        rest.remove_prefix(1);
    }
    static const std::map<std::string_view, std::vector<int>> Qualities = {{"", {0, 4, 7}},      {"m", {0, 3, 7}},
                                                                           {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
                                                                           {"sus", {0, 5, 7}},   {"dim", {0, 3, 6}}};
    // The rest of the name must match a quality exactly. Bbm7 gives root 10 and tones 10, 1, 5, 8;
    // anything else, such as maj7 or a trailing space, throws.
    const auto quality = Qualities.find(rest);
    if (quality == Qualities.end()) throw std::invalid_argument("no chord: " + std::string(name));
    Chord chord{pitchClass(root), {}};
    for (int interval : quality->second) chord.tones.push_back(pitchClass(root + interval));
    return chord;
}

std::vector<Note> chordNotes(const Chord& chord, double beat, double beats, int low, double velocity)
{
    std::vector<Note> notes;
    // Every tone is placed in [low, low + 12), so the voicing follows pitch order above low rather
    // than chord order: Am at 55 gives 57, 60, 64.
    for (int pc : chord.tones) notes.push_back({beat, beats, static_cast<double>(placeAbove(pc, low)), velocity});
    return notes;
}

Stereo compose(const Piece& piece)
{
    const Tempo tempo{piece.bpm, BeatsPerBar};
    // All sections are parsed up front. That sizes the timelines for the whole piece and keeps
    // pointers into chordsOf valid while the pad loop holds one.
    std::vector<std::vector<Chord>> chordsOf;
    int bars = 0;
    for (const Section& section : piece.sections) {
        chordsOf.push_back(parseChords(section.chords));
        bars += static_cast<int>(chordsOf.back().size());
    }
    Timeline main(bars * tempo.bar(), true), echo(bars * tempo.bar(), true);
    const Kit kit = makeKit(piece.seed);
    const Scale scale{piece.tonic, piece.minor ? MinorSteps : MajorSteps};

    std::vector<Note> bass, arpeggio, lead, counter;
    std::vector<std::vector<Note>> pad;  // one chord a group, held across repeated bars
    const Chord* held = nullptr;
    int bar = 0;
    for (std::size_t s = 0; s < piece.sections.size(); ++s) {
        const Section& section = piece.sections[s];
        const std::vector<Chord>& chords = chordsOf[s];
        // Each section gets its own generator, so its arpeggio pattern and any non-theme melody
        // seed depend only on the piece seed and the section index.
        Rng rng(piece.seed * 7919 + s);
        const int arpPattern = rng.below(3);
        if (section.lead != Lead::None) {
            const bool theme = section.lead == Lead::Theme, high = section.lead == Lead::Counter;
            // A Theme section seeds its writer with the piece seed itself, so every Theme section
            // starts from the same draws and brings back the same motifs. A Counter part is
            // written higher, from 69 to 84, with the calm rhythms.
            MelodyWriter writer(scale, theme ? piece.seed : rng.next(), high ? 69 : 62, high ? 84 : 79);
            auto phrase = writer.phrase(chords, bar, high);
            (high ? counter : lead).insert((high ? counter : lead).end(), phrase.begin(), phrase.end());
        }
        for (std::size_t i = 0; i < chords.size(); ++i, ++bar) {
            // The last bar of each section plays the drum fill.
            if (section.drums) placeDrums(main, tempo, kit, *section.drums, bar, i + 1 == chords.size());
            addBass(bass, section.bass, chords[i], bar);
            if (section.arpeggio) addArpeggio(arpeggio, chords[i], bar, arpPattern);
            // A bar that repeats the previous chord lengthens the held pad notes by a bar instead
            // of striking them again. Held carries over section borders, so a chord repeated
            // across one is held too.
            if (held && sameChord(*held, chords[i])) {
                for (Note& n : pad.back()) n.beats += BeatsPerBar;
            } else {
                pad.push_back(chordNotes(chords[i], bar * BeatsPerBar, BeatsPerBar, 55, 0.8));
            }
            held = &chords[i];
        }
    }

    sequencer::placeNotes(main, tempo, bass, voices::bass, BassGain);
    for (const auto& chord : pad)
        for (std::size_t i = 0; i < chord.size(); ++i)
            sequencer::placeNotes(main, tempo, {chord[i]}, voices::pad, PadGain, i % 2 ? 0.5 : -0.5 + 0.5 * (i / 2));
    // The arpeggio, lead and counter also feed the echo timeline at their gain times their send
    // level.
    sequencer::placeNotes(main, tempo, arpeggio, voices::pluck, ArpGain, 0.25, {&echo, ArpGain * ArpEcho});
    sequencer::placeNotes(main, tempo, lead, piece.leadVoice, LeadGain, -0.1, {&echo, LeadGain * LeadEcho});
    sequencer::placeNotes(main, tempo, counter, voices::bell, CounterGain, 0.2, {&echo, CounterGain * ArpEcho});

    // The echo answers a dotted eighth later on the left and an eighth on the right.
    Echo left(tempo.beat() * 0.75, 0.4, 2400), right(tempo.beat() * 0.5, 0.4, 2400);
    // Each side of the echo runs through its own delay before both sides are added back into the
    // main mix at EchoReturn.
    echo.process(echo.mix().left, [&](float x) { return left.process(x); });
    echo.process(echo.mix().right, [&](float x) { return right.process(x); });
    mixInto(main.mix().left, echo.mix().left, 0, EchoReturn);
    mixInto(main.mix().right, echo.mix().right, 0, EchoReturn);

    // Nothing below what a speaker plays, nothing in the top octave that would hiss.
    for (Mono* channel : {&main.mix().left, &main.mix().right}) {
        // The filters are created inside the loop so each channel starts with fresh state. The
        // high-pass at 28 removes rumble and the low-pass at 8500 cuts the top.
        OnePole rumble;
        Svf air;
        main.process(*channel, [&](float x) { return air.low(rumble.high(x, 28), 8500, 0.6); });
    }
    return main.mix();
}

}  // namespace zorgant::assetgen::composer

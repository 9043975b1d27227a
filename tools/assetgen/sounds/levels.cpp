/*
 * Brings finished sounds to a loudness target: level fades the channels, measures their loudest
 * window and peak, and scales all of them by one gain.
 */
#include "levels.h"

#include <algorithm>

namespace zorgant::assetgen {

using namespace synth;

namespace {

// A few dB between the tiers is a step a player hears without reaching for the volume.
constexpr double BlastRmsDb = -11, ShotRmsDb = -14.5, SignalRmsDb = -18.5, MusicRmsDb = -24;
// Leaves room for the overshoot of the MP3 coding.
constexpr double PeakCeiling = 0.87;

Pcm level(std::vector<Mono> channels, double window, double rmsDb, double fadeIn, double fadeOut)
{
    double rms = 0;
    float peak = 0;
    for (Mono& channel : channels) {
        fadeEdges(channel, fadeIn, fadeOut);
        rms = std::max(rms, loudestRms(channel, window));
        peak = std::max(peak, peakOf(channel));
    }
    // Silent input is returned unscaled, which avoids dividing by zero.
    if (peak > 0) {
        // The smaller ratio wins: if the RMS goal needs ×1.9 but 0.87 over a 0.6 peak allows only
        // ×1.45, the sound stays quieter than its tier.
        const double gain = std::min(dbGain(rmsDb) / rms, PeakCeiling / peak);
        for (Mono& channel : channels) scale(channel, gain);
    }
    return {std::move(channels)};
}

double rmsDbOf(EffectTier tier)
{
    switch (tier) {
    case EffectTier::Blast: return BlastRmsDb;
    case EffectTier::Shot: return ShotRmsDb;
    case EffectTier::Signal: return SignalRmsDb;
    }
    return SignalRmsDb;
}

double effectFadeOut(std::size_t frames)
{
    // A tenth of the length, at most 50 ms: a 0.2 s effect gets 20 ms.
    return std::min(0.05, 0.1 * secondsOf(frames));
}

}  // namespace

Pcm finishEffect(Mono sound, EffectTier tier)
{
    const double fadeOut = effectFadeOut(sound.size());
    return level({std::move(sound)}, 0.1, rmsDbOf(tier), 0.001, fadeOut);
}

Pcm finishEffect(Stereo sound, EffectTier tier)
{
    const double fadeOut = effectFadeOut(sound.size());
    return level({std::move(sound.left), std::move(sound.right)}, 0.1, rmsDbOf(tier), 0.001, fadeOut);
}

Pcm finishMusic(Stereo music, bool loop)
{
    return level({std::move(music.left), std::move(music.right)}, 3.0, MusicRmsDb, loop ? 0 : 0.002, loop ? 0 : 0.3);
}

}  // namespace zorgant::assetgen

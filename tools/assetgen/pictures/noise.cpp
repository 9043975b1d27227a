/*
 * Implements the generator declared in noise.h and value noise that tiles. lattice hashes each
 * wrapped grid corner to [0,1], and wrappedNoise blends the four corners around a point with a
 * quintic fade. wrappedFractal averages octaves of that noise. The noise functions keep no state,
 * so equal arguments always give equal values; only each Random's own counter changes between
 * calls.
 */
#include "noise.h"

#include <cmath>

namespace zorgant::assetgen {

std::uint64_t Random::next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform(double low, double high)
{
    // The top 53 bits of next(), scaled by 2^-53, give a double in [0,1), so the result runs from
    // low up to high, give or take rounding.
    return low + (high - low) * static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

namespace {

double lattice(int x, int y, int period, std::uint32_t seed)
{
    // Taking the modulo twice keeps negative coordinates in [0, period): x = -1 with period 4
    // gives ((-1 % 4) + 4) % 4 = 3, so the lattice repeats and the torus wraps.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    std::uint32_t h = seed * 0x27d4eb2du ^ static_cast<std::uint32_t>(x) * 0x85ebca6bu ^
                      static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double wrappedNoise(double u, double v, int period, std::uint32_t seed)
{
    const double x = u * period, y = v * period;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = smooth(x - x0), fy = smooth(y - y0);
    const double a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
    const double c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double wrappedFractal(double u, double v, int period, int octaves, std::uint32_t seed)
{
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles the period, so it still wraps at u, v = 1, and shifts the seed by
        // 977 per octave so octaves differ. The weights are 1, 0.5, 0.25 and so on, and dividing
        // by their total (1.75 for three octaves) keeps the result in [0,1].
        sum += weight * wrappedNoise(u, v, period << o, seed + 977u * o);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

}  // namespace zorgant::assetgen

#pragma once
// Deterministic randomness for the drawings: the same build always draws the same
// pictures, and tile textures wrap around so neighbouring cells continue each other.
#include <cstdint>

namespace zorgant::assetgen {

// Small, portable generator (splitmix64) so that pictures do not depend on the
// standard library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next();
    double uniform(double low = 0.0, double high = 1.0);
    int below(int n);

private:
    std::uint64_t state_;
};

// Value noise in [0,1] on the unit torus: u and v wrap at 1, with `period` lattice steps
// per wrap, so a tile drawn from it joins itself and every tile drawn from the same noise.
double wrappedNoise(double u, double v, int period, std::uint32_t seed);

// Sum of octaves of wrappedNoise (period doubling each octave), normalised to [0,1].
double wrappedFractal(double u, double v, int period, int octaves, std::uint32_t seed);

}  // namespace zorgant::assetgen

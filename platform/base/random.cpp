/*
 * A splitmix64 generator: each draw advances a 64-bit state by a fixed constant and scrambles the
 * result. Seeding from the clock also passes the seed through splitmix. After fixSeed,
 * seedFromClock uses an incremented counter in place of the clock, so runs repeat.
 */
#include "random.h"

#include <chrono>
#include <cstring>

namespace zorgant {

namespace {

std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) : state_(seed) {}

std::uint64_t Random::nextBits() { return splitmix(state_); }

double Random::next()
{
    // 53 random bits give every double in [0, 1) on the 2^-53 grid.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

// next() is below 1, so truncating next()*n gives 0..n-1; with n = 6, a draw of 0.99 gives 5.
int Random::below(int n) { return static_cast<int>(next() * n); }

void Random::seedFromClock()
{
    if (fixed_) {
        std::uint64_t c = ++fixedClock_;
        state_ = splitmix(c);
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t s = static_cast<std::uint64_t>(now);
    state_ = splitmix(s);
}

void Random::mix(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // The double's bit pattern, times an odd constant, is XORed into the state, so equal values
    // shift it equally.
    state_ ^= bits * 0xD6E8FEB86659FD93ULL;
}

void Random::fixSeed(std::uint64_t seed)
{
    fixed_ = true;
    fixedClock_ = seed;
    state_ = seed;
}

}  // namespace zorgant

#pragma once
// The game's uniform random numbers in [0, 1). The game re-seeds from the clock at
// several points; tools and tests fix the seed, and then every "seed from the clock"
// draws its seed from a deterministic sequence instead, so a run can be repeated.
#include <cstdint>

namespace zorgant {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eedULL);

    double next();                 // uniform in [0, 1)
    int below(int n);              // whole number 0..n-1 (n > 0)

    void seedFromClock();
    // Mixes a number into the state without restarting the sequence (the game does this
    // with a constant while it reads a mission file).
    void mix(double value);

    // Tools and tests: from now on seedFromClock is deterministic.
    void fixSeed(std::uint64_t seed);
    bool isFixed() const { return fixed_; }

    // The whole state of a fixed sequence, so that a recorded battle can go on drawing
    // exactly the numbers it drew.
    struct State {
        std::uint64_t bits = 0, clock = 0;
    };
    State state() const { return {state_, fixedClock_}; }
    // Fixes the sequence at a state that state() gave.
    void restore(State s)
    {
        fixed_ = true;
        state_ = s.bits;
        fixedClock_ = s.clock;
    }

private:
    std::uint64_t nextBits();

    std::uint64_t state_;
    bool fixed_ = false;
    std::uint64_t fixedClock_ = 0;
};

}  // namespace zorgant

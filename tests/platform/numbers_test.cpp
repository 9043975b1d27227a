// The game's numbers: rounding halves to even, fields that refuse values beyond their
// width, and random numbers that a fixed seed makes repeatable.
#include <gtest/gtest.h>

#include <set>

#include "platform/base/field.h"
#include "platform/base/random.h"
#include "platform/base/rounding.h"

namespace zorgant {
namespace {

// Ties go to the even neighbour and other values round to the nearest. 1e15 + 0.5 is an exact
// double, because the step between doubles near 1e15 is 0.125, so it is a true tie and goes to
// 1e15.
TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, double> cases[] = {
        {0.5, 0},   {1.5, 2},     {2.5, 2},     {3.5, 4},      {-0.5, 0},     {-1.5, -2},   {-2.5, -2},
        {2.4, 2},   {2.6, 3},     {-2.6, -3},   {512.5, 512},  {341.6667, 342}, {1e15 + 0.5, 1e15}, {7, 7},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(roundHalfEven(value), expected) << value;
    // 1025 / 2.0 is 512.5, a tie, so the result is 512.
    EXPECT_EQ(roundToInt(1025 / 2.0), 512);
}

TEST(Rounding, IntegerDivisionTruncatesTowardZero)
{
    EXPECT_EQ(divTrunc(7, 2), 3);
    // -3.5 becomes -3, not -4. Division by zero is reported as a GameError.
    EXPECT_EQ(divTrunc(-7, 2), -3);
    EXPECT_EQ(divTrunc(-2050, 1025), -2);
    EXPECT_THROW(divTrunc(1, 0), GameError);
}

TEST(Rounding, AValueBeyondThirtyTwoBitsIsAnError)
{
    // 3e9 is above 2147483647, the largest 32-bit int. NaN is refused as well.
    EXPECT_THROW(roundToInt(3e9), GameError);
    EXPECT_THROW(roundToInt(std::nan("")), GameError);
}

TEST(Field, StoresValuesThatFitAndRefusesOthers)
{
    // 30000 + 2767 is 32767, the largest Int16, so one more is refused.
    Int16 timer{30000};
    timer += 2767;
    EXPECT_EQ(timer, 32767);
    EXPECT_THROW(timer += 1, GameError);
    EXPECT_EQ(timer, 32767);  // a refused store leaves the old value

    Byte charge{0};
    EXPECT_THROW(charge -= 1, GameError);
    charge = 255;
    EXPECT_THROW(charge = 256, GameError);

    Int32 hp{149999};
    hp += 2000;
    EXPECT_EQ(hp, 151999);
    // 1 << 31 is 2147483648, one past the largest Int32.
    EXPECT_THROW(hp = 1LL << 31, GameError);
}

TEST(Random, NumbersLieInTheHalfOpenUnitInterval)
{
    Random random(42);
    double low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // Both ends must be reached closely, which shows the values spread over the whole interval.
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
}

TEST(Random, AFixedSeedMakesClockSeedingRepeatable)
{
    auto run = [] {
        Random random;
        // With a fixed seed, seedFromClock gives the same run each time instead of following the
        // clock.
        random.fixSeed(7);
        std::vector<double> values;
        for (int i = 0; i < 3; ++i) {
            random.seedFromClock();
            values.push_back(random.next());
        }
        return values;
    };
    const std::vector<double> first = run();
    EXPECT_EQ(first, run());
    EXPECT_NE(first[0], first[1]);  // each seeding still moves on
}

TEST(Random, MixingAConstantDoesNotRestartTheSequence)
{
    // Two generators with the same seed and the same calls stay in step.
    Random a(1), b(1);
    a.next();
    b.next();
    a.mix(1);
    b.mix(1);
    EXPECT_EQ(a.next(), b.next());  // deterministic
    Random c(1);
    c.mix(1);
    // The set keeps the first two values drawn after mixing. A value from the same start would
    // show up in it.
    std::set<double> seen{c.next(), c.next()};
    c.mix(1);
    EXPECT_FALSE(seen.count(c.next()));  // mixing again does not go back to the start
}

}  // namespace
}  // namespace zorgant

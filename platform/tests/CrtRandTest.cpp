/*
 * Pins the random generator to a known sequence and checks that the bit and range helpers each use
 * up one value of it.
 */
#include "platform/CrtRand.h"
#include <gtest/gtest.h>

using platform::CrtRand;

TEST(CrtRand, FirstValuesAfterSeedOne)
{
    CrtRand::Seed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int v : expected)
        EXPECT_EQ(CrtRand::Next(), v);
}

TEST(CrtRand, BitAndRangeAreDrawnFromTheSameSequence)
{
    CrtRand::Seed(1);
    EXPECT_EQ(platform::RandomBit(), (41 >> 7) & 1);
    EXPECT_EQ(platform::RandomBit(), (18467 >> 7) & 1);
    // 6334 / (32767 / 40) = 6334 / 819 = 7
    EXPECT_EQ(platform::RandomInRange(0, 40), 7);
    // 26500, 19169: an empty span and one wider than the generator still draw a value.
    EXPECT_EQ(platform::RandomInRange(5, 5), 5);
    // The raw value is simply added to the lower bound.
    EXPECT_EQ(platform::RandomInRange(10, 100000), 10 + 19169);
    // The generator's state is global, so it is reset for later tests.
    CrtRand::Seed(1);
}

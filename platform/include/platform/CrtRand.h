#pragma once
#include <cstdint>

namespace platform {

// The classic C run-time generator, reproduced so that every start of a lab
// program draws the same sequence on every platform.
class CrtRand {
public:
    static constexpr int kRandMax = 32767;

    static void Seed(std::uint32_t seed);
    static int Next();  // 0..32767

private:
    static std::uint32_t s_state;
};

// Bit 7 of the next value.
int RandomBit();
// a + r / (32767 / (b - a)) with integer divisions; a when b equals a, and a + r when
// the span is wider than 32767.
int RandomInRange(int a, int b);

}  // namespace platform

#include "platform/CrtRand.h"

namespace platform {

std::uint32_t CrtRand::s_state = 1;

void CrtRand::Seed(std::uint32_t seed) { s_state = seed; }

int CrtRand::Next()
{
    s_state = s_state * 214013u + 2531011u;
    return static_cast<int>((s_state >> 16) & 0x7fff);
}

int RandomBit() { return (CrtRand::Next() >> 7) & 1; }

int RandomInRange(int a, int b)
{
    const int r = CrtRand::Next();
    // The plain formula divides by zero for an empty span or one wider than the
    // generator's; those give the start, or every value the generator reaches from it.
    if (b == a)
        return a;
    const int step = CrtRand::kRandMax / (b - a);
    return a + r / (step != 0 ? step : 1);
}

}  // namespace platform

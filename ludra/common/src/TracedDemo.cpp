/*
 * Supplies seeds from the steady clock's tick count, cut to 32 bits.
 */
#include "ludra/TracedDemo.h"

#include <chrono>

namespace ludra {

SeedSource ClockSeeds()
{
    return [] { return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()); };
}

}  // namespace ludra

/*
 * Starts the cover demonstration; its seeds are the steady clock's tick count cut to 32 bits.
 */
#include <chrono>
#include <memory>

#include "CoverDemo.h"
#include "ludra/DemoApp.h"

int main(int argc, char** argv)
{
    return ludra::RunDemo(argc, argv, QStringLiteral("Ludra2"), [] {
        return std::make_unique<CoverDemo>(
            [] { return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()); });
    });
}

/*
 * Hands RunDemo a factory for the demonstration, seeded from the steady clock's tick count cut to
 * 32 bits.
 */
#include <chrono>
#include <memory>

#include "RecognitionDemo.h"
#include "ludra/DemoApp.h"

int main(int argc, char** argv)
{
    return ludra::RunDemo(argc, argv, QStringLiteral("Ludra3"), [] {
        return std::make_unique<RecognitionDemo>(
            [] { return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()); });
    });
}

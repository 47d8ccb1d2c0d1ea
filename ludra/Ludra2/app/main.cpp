/*
 * Starts the demonstration of laboratory work 2 through a factory passed to RunDemo.
 */
#include <memory>

#include "CoverDemo.h"
#include "ludra/DemoApp.h"

int main(int argc, char** argv)
{
    return ludra::RunDemo(argc, argv, ludra::LabDemo(2),
                          [] { return std::make_unique<ludra2::CoverDemo>(ludra::ClockSeeds()); });
}

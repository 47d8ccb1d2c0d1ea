/*
 * Hands RunDemo a factory that builds the laboratory work 3 demonstration when called.
 */
#include <memory>

#include "RecognitionDemo.h"
#include "ludra/DemoApp.h"

int main(int argc, char** argv)
{
    return ludra::RunDemo(argc, argv, ludra::LabDemo(3),
                          [] { return std::make_unique<ludra3::RecognitionDemo>(ludra::ClockSeeds()); });
}

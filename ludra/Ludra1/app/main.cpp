/*
 * Hands RunDemo the entry for laboratory 1 and a SearchDemo factory.
 */
#include "SearchDemo.h"
#include "ludra/DemoApp.h"

int main(int argc, char** argv)
{
    return ludra::RunDemo(argc, argv, ludra::LabDemo(1), [] { return std::make_unique<ludra1::SearchDemo>(); });
}

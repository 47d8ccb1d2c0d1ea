/*
 * Hands the command line to RunMorvekProgram and returns its exit code.
 */
#include "MorvekApp.h"

int main(int argc, char** argv) { return morvek2::RunMorvekProgram(argc, argv); }

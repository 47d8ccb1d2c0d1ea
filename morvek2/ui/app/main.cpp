#include "MorvekApp.h"

int main(int argc, char** argv) { return RunMorvekProgram(argc, argv); }

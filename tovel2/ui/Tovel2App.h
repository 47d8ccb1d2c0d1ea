#pragma once
#include "labshell/LabProgram.h"

// The whole of tovel2: the shell's resources with the program's view.
labshell::LabProgram Tovel2Program();

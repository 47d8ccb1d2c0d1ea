#pragma once
#include "labshell/LabProgram.h"

// The whole of tovel3: the shell's resources with the program's view.
labshell::LabProgram Tovel3Program();

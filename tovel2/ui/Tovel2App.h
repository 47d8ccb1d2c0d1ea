#pragma once
#include "labshell/LabProgram.h"

namespace tovel2 {

// The whole of tovel2: the shell's resources with the program's view.
labshell::LabProgram Tovel2Program();

}  // namespace tovel2

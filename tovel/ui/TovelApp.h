#pragma once
#include "labshell/LabProgram.h"

namespace tovel {

// The whole of tovel: the shell's resources with the program's view.
labshell::LabProgram TovelProgram();

}  // namespace tovel

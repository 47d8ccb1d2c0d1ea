#pragma once

namespace platform {

// Has the grids' bold digits drawn from the face at scales 2 and 3 with even
// stems. Must run before the first font engine of that face is made; further
// calls do nothing.
void InstallGridDigitHinting();

}  // namespace platform

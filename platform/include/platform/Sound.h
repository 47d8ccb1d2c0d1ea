#pragma once
#include <functional>

namespace platform {

enum class BeepKind { Simple, Default };

// The simple beep (a key the program refuses) and the default beep (the system's
// standard sound). Both sound QApplication::beep unless a hook listens instead.
void SimpleBeep();
void DefaultBeep();

// Replaces the sound with a hook (tests); an empty function restores the sound.
void SetBeepHook(std::function<void(BeepKind)> hook);

}  // namespace platform

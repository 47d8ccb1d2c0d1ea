/*
 * Sends both beeps through one function that calls the hook if there is one and QApplication's
 * beep otherwise, so setting an empty hook brings the real beep back.
 */
#include "platform/Sound.h"
#include <QApplication>

namespace platform {

namespace {
std::function<void(BeepKind)> g_hook;

void Sound(BeepKind kind)
{
    if (g_hook)
        g_hook(kind);
    else
        QApplication::beep();
}
}  // namespace

void SimpleBeep() { Sound(BeepKind::Simple); }
void DefaultBeep() { Sound(BeepKind::Default); }
void SetBeepHook(std::function<void(BeepKind)> hook) { g_hook = std::move(hook); }

}  // namespace platform

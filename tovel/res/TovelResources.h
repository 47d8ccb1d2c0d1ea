#pragma once
#include "labshell/LabProgram.h"
#include "platform/Resources.h"

// The shell's resources of laboratory work 1: menu, toolbar, strings, accelerators,
// the introduction dialog and the about box.
namespace tovel {

inline constexpr int ID_DEMONSTRATION = 32771;
inline constexpr int ID_TEST = 32772;  // "Тест"

platform::DialogTemplate IntroTemplate();  // resource 130 (unit Introdlg)
platform::DialogTemplate AboutTemplate();  // resource 100

// The shell's part of the program; the view is the ui's to add.
labshell::LabProgram ShellProgram();

}  // namespace tovel

#pragma once
#include "labshell/LabProgram.h"
#include "platform/Resources.h"

// The resources of laboratory work 3: menu, toolbar, strings, accelerators, dialogs.
namespace tovel3 {

inline constexpr int ID_START_TEST = 32771;   // "Начать тестирование"
inline constexpr int ID_FRAME_SIZE = 32773;   // "Размер кадра ..."
inline constexpr int ID_DEMONSTRATION = 32774;
inline constexpr int IDS_ETALON_SIZE = 32775;  // a string no command uses

platform::DialogTemplate IntroTemplate();  // resource 130 (unit CtartDialog)
platform::DialogTemplate AboutTemplate();  // resource 100

// The shell's part of the program; the view is the ui's to add.
labshell::LabProgram ShellProgram();

}  // namespace tovel3

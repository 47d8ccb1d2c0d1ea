#pragma once
#include "platform/Resources.h"

// The dialogs of the testing side: frame size, etalon size, settings, coordinates.
namespace tovel3 {

inline constexpr int IDD_KOOR = 131;         // CKoorDialog
inline constexpr int IDD_FRAME_SIZE = 132;   // CSizeBinMass
inline constexpr int IDD_ETALON_SIZE = 133;  // CSizeEtalMass
inline constexpr int IDD_SETTINGS = 134;     // CSetInputData

inline constexpr int IDC_OCCURRENCES = 1000;
inline constexpr int IDC_SIZE_ROWS = 1001;
inline constexpr int IDC_SIZE_COLS = 1002;
inline constexpr int IDC_STATE_RANDOM = 1003;
inline constexpr int IDC_STATE_MANUAL = 1004;
inline constexpr int IDC_CURRENT = 1005;     // "Текущие"
inline constexpr int IDC_SELECT_ALL = 1006;  // "Выделить все"
inline constexpr int IDC_CLEAR_ALL = 1007;   // "Очистить все"
inline constexpr int IDC_CURRENT_TEXT = 1009;
inline constexpr int IDC_TOTAL_TEXT = 1010;

// The coordinates dialog's place, in dialog units from the main window's client area.
inline constexpr int kKoorLeft = 10;
inline constexpr int kKoorTop = 230;
// Its etched line, in dialog units.
inline constexpr int kKoorLineX = 69;
inline constexpr int kKoorLineY = 60;
inline constexpr int kKoorLineWidth = 86;

const platform::DialogTemplate& FrameSizeTemplate();
const platform::DialogTemplate& EtalonSizeTemplate();
const platform::DialogTemplate& SettingsTemplate();
const platform::DialogTemplate& KoorTemplate();

}  // namespace tovel3

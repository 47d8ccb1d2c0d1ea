#pragma once
#include "platform/Resources.h"

// The dialogs of multi-object work: the source table of localizations, the
// positions of one object and the table of recognised localizations.
namespace morvek2 {

inline constexpr int IDD_SOURCE_TABLE = 137;      // CSourceTableDlg
inline constexpr int IDD_POSITIONS = 153;         // CPositionsDlg
inline constexpr int IDD_RECOGNIZED_TABLE = 154;  // CRecognizedTableDlg

inline constexpr int IDC_SOURCE_LIST = 1034;
inline constexpr int IDC_CONTROL_COORDINATES = 1131;
inline constexpr int IDC_PLACE_AT_NODES = 1132;
inline constexpr int IDC_TABLE_UNUSED_BUTTON = 1040;  // hidden in both tables
inline constexpr int IDC_RECOGNIZED_LIST = 1127;
// Edits of x of positions 1..5 and of y of positions 1..5.
inline constexpr int IDC_POSITION_X_FIRST = 1126;
inline constexpr int IDC_POSITION_Y_FIRST = 1131;
constexpr int PositionXId(int n) { return IDC_POSITION_X_FIRST + n; }
constexpr int PositionYId(int n) { return IDC_POSITION_Y_FIRST + n; }

const platform::DialogTemplate& SourceTableTemplate();
const platform::DialogTemplate& PositionsTemplate();
const platform::DialogTemplate& RecognizedTableTemplate();

}  // namespace morvek2

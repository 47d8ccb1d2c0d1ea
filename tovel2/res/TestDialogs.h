#pragma once
#include "platform/Resources.h"

// The three dialogs of the test command, as their templates.
namespace tovel2 {

inline constexpr int IDD_SIZE = 136;           // CDlgSize
inline constexpr int IDD_SET_TEST = 131;       // CDlgSetTest
inline constexpr int IDD_SET_DATA_TEST = 132;  // CDlgSetDataTest

inline constexpr int IDC_SIZE_COLS = 1034;
inline constexpr int IDC_SIZE_ROWS = 1035;
inline constexpr int IDC_STATE_RANDOM = 1012;
inline constexpr int IDC_STATE_MANUAL = 1038;
// Each pair: the button "1", then the button "0".
inline constexpr int IDC_MX_1 = 1013, IDC_MX_0 = 1014;
inline constexpr int IDC_PHI0_1 = 1018, IDC_PHI0_0 = 1019;
inline constexpr int IDC_XI0_1 = 1022, IDC_XI0_0 = 1023;
inline constexpr int IDC_Y_1 = 1020, IDC_Y_0 = 1021;
// The pictures: the labels of φ0 and ξ0 and the drawing beside the pairs.
inline constexpr int IDC_PHI0_LABEL = 135;
inline constexpr int IDC_XI0_LABEL = 136;
inline constexpr int IDC_DRAWING = 141;

const platform::DialogTemplate& SizeTemplate();
const platform::DialogTemplate& SetTestTemplate();
const platform::DialogTemplate& SetDataTestTemplate();

}  // namespace tovel2

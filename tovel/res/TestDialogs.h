#pragma once
#include "platform/Resources.h"

// The four dialogs of the test command, as their templates.
namespace tovel {

inline constexpr int IDD_SET_SIZE = 136;    // CDlgSetSizeM
inline constexpr int IDD_SET_STATES = 131;  // CDlgSetDemo
inline constexpr int IDD_FEATURE = 137;     // CDlgInDData
inline constexpr int IDD_BOUNDARY = 135;    // CDlgStartTest

inline constexpr int IDC_SIZE_COLS = 1034;
inline constexpr int IDC_SIZE_ROWS = 1035;
inline constexpr int IDC_STATE_RANDOM = 1012;
inline constexpr int IDC_STATE_MANUAL = 1038;
inline constexpr int IDC_FEATURE = 1037;
// Pairs "0", "1" of φ(1), φ(2), φ(3) and ξ: 1023/1024, 1025/1026, 1027/1028, 1029/1030.
inline constexpr int IDC_BOUNDARY_FIRST = 1023;
constexpr int BoundaryButtonId(int signal, int digit) { return IDC_BOUNDARY_FIRST + 2 * signal + digit; }

inline constexpr int kFeatureMaxLength = 64;

const platform::DialogTemplate& SetSizeTemplate();
const platform::DialogTemplate& SetStatesTemplate();
const platform::DialogTemplate& FeatureTemplate();
const platform::DialogTemplate& BoundaryTemplate();

}  // namespace tovel

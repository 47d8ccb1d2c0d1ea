/*
 * Declares the control ids of the organizer dialog and the function that returns its layout, so
 * that the template and the code handling the dialog address controls by the same numbers.
 */
#pragma once
#include "platform/Resources.h"

// Dialog 139, the organizer of the object catalogue.
namespace morvek2 {

inline constexpr int IDD_ORGANIZER = 139;

// Ids need to be unique only within this dialog; 1034 also names the list of the source table. The
// numbers follow no pattern between the two sides, so no id can be computed from its counterpart.
inline constexpr int IDC_KNOWN_LIST = 1034;
inline constexpr int IDC_USED_LIST = 1092;
inline constexpr int IDC_ADD_USED = 1093;
inline constexpr int IDC_REMOVE_USED = 1094;
inline constexpr int IDC_NEW_KNOWN = 1095;
inline constexpr int IDC_REMOVE_KNOWN = 1122;
inline constexpr int IDC_REMEMBER_LIST = 1125;
inline constexpr int IDC_KNOWN_PREVIEW = 1114;
inline constexpr int IDC_USED_PREVIEW = 1115;
inline constexpr int IDC_KNOWN_SCALE = 1120;
inline constexpr int IDC_KNOWN_SCALE_SPIN = 1101;
inline constexpr int IDC_USED_SCALE = 1126;
inline constexpr int IDC_USED_SCALE_SPIN = 1102;
inline constexpr int IDC_LOCALIZATIONS = 1098;
inline constexpr int IDC_LOCALIZATIONS_SPIN = 1099;
inline constexpr int IDC_OBJECT_NAME = 1096;
inline constexpr int IDC_KNOWN_SIZE = 1118;
inline constexpr int IDC_KNOWN_FILE = 1117;
inline constexpr int IDC_KNOWN_FOLDER = 1119;
inline constexpr int IDC_KNOWN_COUNT = 1123;
inline constexpr int IDC_USED_SIZE = 1121;
inline constexpr int IDC_USED_COUNT = 1124;
inline constexpr int IDC_TYPE_TEXT = 1128;
inline constexpr int IDC_TYPE_BITMAP = 1129;

// Returns one shared template, built at the first call.
const platform::DialogTemplate& OrganizerTemplate();

}  // namespace morvek2

#pragma once
#include <string>

namespace morvek2 {

// Texts of the three status panes (frame, object, mask), UTF-8. UI thread only.
extern std::string g_strFrameStatus;
extern std::string g_strObjectStatus;
extern std::string g_strMaskStatus;

inline constexpr const char* kFrameStatusInitial = "Кадр";
inline constexpr const char* kObjectStatusInitial = "Объект";
inline constexpr const char* kMaskStatusInitial = "Маска";

}  // namespace morvek2

/*
 * Defines the shared pane texts with the initial values ResetAll restores.
 */
#include "morvek2/engine/StatusTexts.h"

namespace morvek2 {

std::string g_strFrameStatus = kFrameStatusInitial;
std::string g_strObjectStatus = kObjectStatusInitial;
std::string g_strMaskStatus = kMaskStatusInitial;

}  // namespace morvek2

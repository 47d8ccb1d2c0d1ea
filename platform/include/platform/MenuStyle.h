#pragma once

// The application style with the classic menu keyboard, whatever style Qt chose: Alt
// alone (and F10, which FrameWindow maps onto it) puts the menu bar into keyboard mode,
// where the arrows walk it and Return chooses. Fusion, the default here, leaves Alt dead.
namespace platform {

struct MenuStyleOptions {
    // A grayed item can be highlighted and shows its status prompt.
    bool grayedItemsSelectable = false;
};

// Call once, after the QApplication exists and before any window is built.
void InstallMenuStyle(const MenuStyleOptions& options = {});

}  // namespace platform

#pragma once

class QWidget;

// A window's close asked for by the window system (its close box, the desktop's
// close, the session ending) while a modal dialog runs: Qt drops such a request,
// since the window is blocked. It is remembered here instead and carried out once
// no modal dialog runs any more, as the user asked.
namespace platform {

class CloseRequests {
public:
    // The window system asks window to close: at once when no modal dialog runs,
    // otherwise when the last one has ended.
    static void Request(QWidget& window);
    // The modal door around every dialog it runs.
    static void ModalBegins();
    static void ModalEnds();
    // Listens to the window system for the requests Qt would drop (X11, Windows).
    // Once per application; later calls do nothing.
    static void Listen();
};

// Brackets one modal dialog for CloseRequests.
class ModalScope {
public:
    ModalScope() { CloseRequests::ModalBegins(); }
    ~ModalScope() { CloseRequests::ModalEnds(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

}  // namespace platform

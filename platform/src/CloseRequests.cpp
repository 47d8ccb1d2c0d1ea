/*
 * Holds back requests to close a window while a modal dialog runs and carries them out afterwards.
 * Requests come from callers of Request or, once Listen has run, from window system messages seen
 * by a native event filter. They wait in one shared list until ModalEnds brings the depth back to
 * zero and queues CarryOut on the event loop, so ModalBegins and ModalEnds must be called in
 * pairs.
 */
#include "platform/CloseRequests.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#ifdef LABS_HAVE_XCB
#include <xcb/xcb.h>
#endif
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace platform {

namespace {

int g_modalDepth = 0;
// The pointers are weak: a window destroyed while it waits becomes null here, and CarryOut skips
// it.
std::vector<QPointer<QWidget>>& Pending()
{
    static std::vector<QPointer<QWidget>> pending;
    return pending;
}

bool ModalRunning() { return g_modalDepth > 0 || QApplication::activeModalWidget() != nullptr; }

void CarryOut()
{
    // A dialog that opened right after the last one ended: its end carries them out.
    if (ModalRunning())
        return;
    std::vector<QPointer<QWidget>> pending;
    // The list is emptied before any window closes, since a close handler may make new requests,
    // and adding to the vector being walked would break the loop.
    pending.swap(Pending());
    for (const QPointer<QWidget>& window : pending)
        if (window != nullptr && window->isVisible())
            window->close();
}

// The window system's close request for the top-level window with this id, taken
// only where Qt would drop it: while a modal dialog other than that window runs.
bool Requested(WId id)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // internalWinId, unlike winId, does not create a native window for a widget that has none
        // yet.
        if (window->internalWinId() == id && window != modal && window->isVisible()) {
            CloseRequests::Request(*window);
            return true;
        }
    }
    return false;
}

class WindowSystemCloses final : public QAbstractNativeEventFilter {
public:
    WindowSystemCloses()
    {
#ifdef LABS_HAVE_XCB
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_connection_t* connection = x11->connection();
            m_protocols = Atom(connection, "WM_PROTOCOLS");
            m_delete = Atom(connection, "WM_DELETE_WINDOW");
        }
#endif
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
#ifdef LABS_HAVE_XCB
        if (m_delete != 0 && type == "xcb_generic_event_t") {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            // The top bit marks an event sent by another client, as a window manager's close
            // message is, so it is masked off before the comparison.
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto* client = static_cast<const xcb_client_message_event_t*>(message);
                if (client->format == 32 && client->type == m_protocols && client->data.data32[0] == m_delete)
                    Requested(static_cast<WId>(client->window));
            }
        }
#endif
#ifdef _WIN32
        if (type == "windows_generic_MSG") {
            const auto* msg = static_cast<const MSG*>(message);
            if (msg->message == WM_CLOSE)
                Requested(reinterpret_cast<WId>(msg->hwnd));
        }
#endif
        (void)type;
        (void)message;
        return false;  // Qt goes on as ever; it drops what was taken here
    }

private:
#ifdef LABS_HAVE_XCB
    static xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
    {
        if (connection == nullptr)
            return 0;
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : 0;
        // xcb allocates the reply with malloc and leaves freeing it to the caller.
        free(reply);
        return atom;
    }
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_delete = 0;
#endif
};

}  // namespace

void CloseRequests::Request(QWidget& window)
{
    if (!ModalRunning()) {
        window.close();
        return;
    }
    // A window asked to close several times waits in the list once.
    for (const QPointer<QWidget>& w : Pending())
        if (w == &window)
            return;
    Pending().emplace_back(&window);
}

void CloseRequests::ModalBegins() { ++g_modalDepth; }

void CloseRequests::ModalEnds()
{
    if (g_modalDepth > 0)
        --g_modalDepth;
    // Queued rather than called, so the code that ran the dialog can return before its window is
    // closed.
    if (g_modalDepth == 0 && !Pending().empty())
        QTimer::singleShot(0, qApp, &CarryOut);
}

void CloseRequests::Listen()
{
    static bool listening = false;
    if (listening || qApp == nullptr)
        return;
    listening = true;
    // Qt does not take ownership of a native event filter, so this one is static and outlives the
    // call.
    static WindowSystemCloses filter;
    qApp->installNativeEventFilter(&filter);
}

}  // namespace platform

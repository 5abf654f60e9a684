// SPDX-License-Identifier: MIT
#include "windows/x11taskbar.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The action and the source indication of a _NET_WM_STATE request: add the
// state, asked by an ordinary application.
constexpr std::uint32_t NetWmStateAdd = 1;
constexpr std::uint32_t FromApplication = 1;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Asks the window manager for the state once the window is mapped, by a
// message to the root window. Writing the window's state property before it
// is mapped would do on paper, but under icewm Qt then takes the window to
// lie a title bar lower than it does, and opens every menu that much too low.
// The window manager drops the state whenever the window is withdrawn, so it
// is asked again at every map.
class SkipTaskbarWhenMapped : public QObject, public QAbstractNativeEventFilter {
public:
    SkipTaskbarWhenMapped(xcb_connection_t *connection, QWidget *window)
        : QObject(window)
        , connection(connection)
        , netWmState(internAtom(connection, "_NET_WM_STATE"))
        , skipTaskbar(internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"))
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_MAP_NOTIFY)
            return false;
        const auto mapped = static_cast<const xcb_map_notify_event_t *>(message)->window;
        if (mapped == static_cast<QWidget *>(parent())->internalWinId())
            askForSkipTaskbar(mapped);
        return false;
    }

private:
    void askForSkipTaskbar(xcb_window_t window)
    {
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
        if (!geometry)
            return;
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = netWmState;
        request.data.data32[0] = NetWmStateAdd;
        request.data.data32[1] = skipTaskbar;
        request.data.data32[3] = FromApplication;
        xcb_send_event(connection, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&request));
        xcb_flush(connection);
    }

    xcb_connection_t *connection;
    xcb_atom_t netWmState;
    xcb_atom_t skipTaskbar;
};

} // namespace

void keepOffTaskbar(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    qGuiApp->installNativeEventFilter(new SkipTaskbarWhenMapped(x11->connection(), &window));
}

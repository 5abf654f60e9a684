// SPDX-License-Identifier: MIT
#include "windows/x11taskbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool hasState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t netWmState, xcb_atom_t state)
{
    const auto cookie = xcb_get_property(connection, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == state)
            return true;
    }
    return false;
}

// Qt sends the show event before it maps the window, and when it maps it
// keeps the window-state atoms it finds that are not its own.
class SkipTaskbarOnShow : public QObject {
public:
    SkipTaskbarOnShow(xcb_connection_t *connection, QWidget *window)
        : QObject(window)
        , connection(connection)
        , netWmState(internAtom(connection, "_NET_WM_STATE"))
        , skipTaskbar(internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            const auto window = static_cast<xcb_window_t>(static_cast<QWidget *>(watched)->winId());
            if (!hasState(connection, window, netWmState, skipTaskbar)) {
                xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, netWmState, XCB_ATOM_ATOM, 32, 1,
                                    &skipTaskbar);
                xcb_flush(connection);
            }
        }
        return false;
    }

private:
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
    window.installEventFilter(new SkipTaskbarOnShow(x11->connection(), &window));
}

// SPDX-License-Identifier: MIT
#include "app/displaycheck.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Set and not empty, as Qt reads these variables.
const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

} // namespace

std::optional<std::string> missingDisplay()
{
    // A platform named outright is Qt's to open and to report on, and a
    // Wayland session brings its own display.
    if (variable("QT_QPA_PLATFORM") || variable("WAYLAND_DISPLAY"))
        return std::nullopt;

    const std::string advice = "start the game from a desktop session, or set DISPLAY to a running X server";
    const char *display = variable("DISPLAY");
    if (!display)
        return "no display found; " + advice;

    xcb_connection_t *connection = xcb_connect(display, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!opened)
        return "cannot open the display " + std::string(display) + "; " + advice;
    return std::nullopt;
}

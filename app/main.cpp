// SPDX-License-Identifier: MIT
#include "rules/deck.h"
#include "windows/designpalette.h"
#include "windows/form1.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Set and not empty, as Qt reads these variables.
const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Why the game has no X display to open its windows on, or nothing when it
// has one. Qt itself aborts with advice about reinstalling when it finds no
// display, so this is asked before Qt starts.
std::optional<std::string> missingDisplay()
{
    // A platform named outright is Qt's to open and to report on.
    if (variable("QT_QPA_PLATFORM"))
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

} // namespace

int main(int argc, char *argv[])
{
    if (const auto problem = missingDisplay()) {
        std::fprintf(stderr, "vorkel: %s\n", problem->c_str());
        return 1;
    }
    // The windows' places and their staying off the task bar are X's, so the
    // game runs on X, through XWayland on a Wayland desktop, unless a
    // platform is named outright.
    if (!variable("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vorkel.png")));
    useDesignPalette();

    ClockSeededReals random;
    Form1 game(random);
    game.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: MIT
// Draws the card pictures and the window icons of the game.
#include "tools/cardart/deckart.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Falls back to the offscreen platform so the tool runs without a display; a platform already
    // set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    // Exactly two arguments, the flag then a file, write the contact sheet; failing to write exits
    // with 1.
    if (args.size() == 2 && args[0] == QLatin1String("--contact-sheet")) {
        if (!contactSheet().save(args[1], "PNG")) {
            err << "cannot write " << args[1] << '\n';
            return 1;
        }
        return 0;
    }
    // A single argument not starting with '-' is taken as the assets folder; any other arguments
    // print the usage and exit with 2.
    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-'))) {
        QString error;
        if (!writeAssets(args[0], error)) {
            err << error << '\n';
            return 1;
        }
        return 0;
    }
    err << "usage: cardart ASSETS_DIR\n"
           "       cardart --contact-sheet FILE.png\n";
    return 2;
}

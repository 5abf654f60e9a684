// SPDX-License-Identifier: MIT
#include "app/displaycheck.h"
#include "rules/deck.h"
#include "windows/designpalette.h"
#include "windows/form1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const auto problem = missingDisplay()) {
        std::fprintf(stderr, "vorkel: %s\n", problem->c_str());
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vorkel.png")));
    useDesignPalette();

    ClockSeededReals random;
    Form1 game(random);
    game.show();
    return QApplication::exec();
}

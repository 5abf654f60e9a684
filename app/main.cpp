// SPDX-License-Identifier: MIT
#include "rules/deck.h"
#include "windows/designpalette.h"
#include "windows/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vorkel.png")));
    useDesignPalette();

    ClockSeededReals random;
    Form1 game(random);
    game.show();
    return QApplication::exec();
}

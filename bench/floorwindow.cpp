// SPDX-License-Identifier: MIT
// A main window with a menu bar, a few labels and buttons, the game window's
// size and place, and nothing behind it: what any Qt program costs here.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto *game = window.menuBar()->addMenu(QStringLiteral("Game"));
    game->addAction(QStringLiteral("New"));
    game->addAction(QStringLiteral("History"));
    game->addAction(QStringLiteral("Exit"), &window, &QMainWindow::close);
    window.menuBar()->addAction(QStringLiteral("About"));

    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    auto *caption = new QLabel(QStringLiteral("Message"), client);
    caption->setGeometry(90, 259, 191, 24);
    auto *first = new QPushButton(QStringLiteral("Start"), client);
    first->setGeometry(220, 160, 51, 31);
    auto *second = new QPushButton(QStringLiteral("Pick"), client);
    second->setGeometry(220, 200, 51, 31);

    const int menuHeight = window.menuBar()->sizeHint().height();
    window.setGeometry(264, 179 - menuHeight, 302, 424 + menuHeight);
    window.setFixedSize(302, 424 + menuHeight);
    window.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: MIT
#pragma once

#include "tests/rules/testcards.h"
#include "tests/support/chosencards.h"
#include "windows/cardplace.h"
#include "windows/form1.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <string>
#include <string_view>

// The card index of a card named as a player names it: "5s", "10h", "Kc".
inline int cardIndexNamed(const std::string &name)
{
    const TestCard named = card(name);
    const auto suit = Suit(std::string_view("shdc").find(named.suit) + 1);
    return cardIndexOf(Rank(named.rank), suit);
}

// The game window's controls, found by the names the window gives them.
struct GameControls {
    explicit GameControls(Form1 &form)
        : form(form)
        , command1(find<QPushButton>("Command1"))
        , command2(find<QPushButton>("Command2"))
        , bar(find<QScrollBar>("VScroll1"))
        , bet(find<QLabel>("Label1(0)"))
        , money(find<QLabel>("Label1(1)"))
        , message(find<QLabel>("Message"))
    {
    }

    template <typename T>
    T *find(const char *name) const
    {
        auto *child = form.findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no control named %s", name);
        return child;
    }

    CardPlace *picture(int number) const { return find<CardPlace>(qPrintable(QStringLiteral("Picture%1").arg(number))); }
    QAction *menu(const char *name) const { return find<QAction>(name); }
    // The picture of a card index, as the game ships it.
    static QPixmap cardPicture(int index)
    {
        return QPixmap(QStringLiteral(":/") + QString::fromStdString(cardPictureName(index)));
    }

    bool showsFace(int number) const
    {
        const int index = form.table().CardIndex[number];
        return picture(number)->picture().toImage() == cardPicture(index).toImage();
    }
    bool showsBack(int number) const { return picture(number)->picture().toImage() == cardPicture(0).toImage(); }

    void click(QWidget *widget) const { QTest::mouseClick(widget, Qt::LeftButton); }
    void setBet(int bet) const { bar->setValue(10 - bet); }
    QColor messageColour() const { return message->palette().color(QPalette::WindowText); }

    Form1 &form;
    QPushButton *command1;
    QPushButton *command2;
    QScrollBar *bar;
    QLabel *bet;
    QLabel *money;
    QLabel *message;
};

// A game window on the screen, dealing the cards a test chooses.
struct OpenGame {
    OpenGame() { form.show(); }

    // The next deal gives the cards named, the dealer's three first.
    void deal(const QStringList &names)
    {
        for (const QString &name : names)
            cards.deal({cardIndexNamed(name.toStdString())});
    }

    void startHand(const QStringList &names)
    {
        deal(names);
        controls.click(controls.command1);
    }

    // Opens the player's two cards, takes and opens the third when asked,
    // and presses "Show".
    void showHand(bool pick = false)
    {
        controls.click(controls.picture(4));
        controls.click(controls.picture(5));
        if (pick) {
            controls.click(controls.command2);
            controls.click(controls.picture(6));
        }
        controls.click(controls.command1);
    }

    void playHand(const QStringList &names, bool pick = false)
    {
        startHand(names);
        showHand(pick);
    }

    ChosenCards cards;
    Form1 form{cards};
    GameControls controls{form};
};

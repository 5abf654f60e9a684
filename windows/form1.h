// SPDX-License-Identifier: MIT
#pragma once

#include "rules/deck.h"
#include "rules/tablestate.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <cstdint>

class CardPlace;
class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

// The card table: the dealer's three places at the top, the bet frame in the
// middle, the message line and the player's three places at the bottom.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(RandomReals &random, QWidget *parent = nullptr);

    // The bet in force (0 to 10) and the player's money, which may fall below 0.
    std::int16_t BetMoney = 0;
    std::int16_t AvailMoney = 0;

    void Restart();
    void Replay();
    void SetCard();
    void Process();
    void CheckPick();
    void SetValue();
    void Comparision();

    const TableState &table() const { return state; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void clearHand();
    QPixmap storedPicture(int index);
    void showFace(int place);
    void showBack(int place);
    CardPlace *place(int number) const { return Picture[static_cast<std::size_t>(number - 1)]; }

    // Event handlers.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Picture4_Click();
    void Picture5_Click();
    void Picture6_Click();
    void openPlayerCard(int place);
    void VScroll1_Change();
    void mn_history_Click();
    void mn_about_Click();

    RandomReals &random;
    TableState state;

    std::array<QLabel *, 4> Label2{};
    std::array<QLabel *, 2> Label1{};
    std::array<CardPlace *, 6> Picture{}; // Picture1 to Picture6
    QFrame *Frame1 = nullptr;
    QFrame *Frame2 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QLabel *Message = nullptr;
    std::array<QLabel *, 53> Card{};

    QAction *mn_new = nullptr;
    QAction *mn_history = nullptr;
    QAction *mn_exit = nullptr;
    QAction *mn_about = nullptr;
};

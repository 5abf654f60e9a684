// SPDX-License-Identifier: MIT
#pragma once

#include "history/toptable.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct HistoryFileProblem;

// The history window: the five best results beside the player's money, and a
// name box to record the money when it beats the fifth row. The game window
// that opens it stays disabled for as long as this one is open, so the money
// cannot change underneath it. A window of its own, made afresh at every
// opening and deleted when it closes.
class Form2 : public QWidget {
    Q_OBJECT

public:
    // `game` is the window to keep disabled, and `AvailMoney` its money.
    Form2(QWidget &game, const std::int16_t &AvailMoney);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void showRows();
    QString problemText(const HistoryFileProblem &problem) const;
    void reportProblem(const HistoryFileProblem &problem);

    // Event handlers.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    QWidget &game;
    const std::int16_t &AvailMoney;
    TopFiveTable table;

    QLineEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<QLabel *, TopRowCount> Label1{}; // Label1(0) to Label1(4)
    TopRows<QLabel *> PName;
    TopRows<QLabel *> PScore;
    QLabel *Pmoney = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QFrame *Line3 = nullptr;
    QFrame *Line4 = nullptr;
};

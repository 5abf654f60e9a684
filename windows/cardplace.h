// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

// A place on the table for one card. It draws its picture unscaled at its
// top-left corner and fills the rest with its back colour. Unlike a disabled
// QLabel it never greys the card: a card that has been opened stays crisp.
// It reports a click only for a left button pressed and released on it while
// it is enabled and visible.
class CardPlace : public QWidget {
    Q_OBJECT

public:
    enum class Sizing { FitsPicture, KeepsSize };

    CardPlace(Sizing sizing, QWidget *parent);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return shown; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Sizing sizing;
    QPixmap shown;
    bool leftPressedHere = false;
};

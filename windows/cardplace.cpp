// SPDX-License-Identifier: MIT
#include "windows/cardplace.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

CardPlace::CardPlace(Sizing sizing, QWidget *parent)
    : QWidget(parent)
    , sizing(sizing)
{
    setAutoFillBackground(true);
}

void CardPlace::setPicture(const QPixmap &picture)
{
    shown = picture;
    if (sizing == Sizing::FitsPicture)
        resize(shown.deviceIndependentSize().toSize());
    update();
}

void CardPlace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown);
}

void CardPlace::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressedHere = true;
}

void CardPlace::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press made while the place was disabled never reached it: a button
    // held over a card while "Start" enables it must not open it on release.
    const bool pressedHere = std::exchange(leftPressedHere, false);
    // Test tools deliver clicks without hit-testing, even to hidden widgets.
    if (pressedHere && isEnabled() && isVisible() && rect().contains(event->position().toPoint()))
        emit clicked();
}

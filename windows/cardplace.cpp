// SPDX-License-Identifier: MIT
#include "windows/cardplace.h"

#include <QMouseEvent>
#include <QPainter>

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

void CardPlace::mouseReleaseEvent(QMouseEvent *event)
{
    // Test tools deliver clicks without hit-testing, even to hidden widgets.
    if (event->button() == Qt::LeftButton && isEnabled() && isVisible() && rect().contains(event->position().toPoint()))
        emit clicked();
}

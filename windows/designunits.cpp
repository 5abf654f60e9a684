// SPDX-License-Identifier: MIT
#include "windows/designunits.h"

#include <QStringList>

QFont designFont(int pixelSize, QFont::Weight weight)
{
    static const bool substitutesInstalled = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                               QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substitutesInstalled);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// SPDX-License-Identifier: MIT
#include "windows/designunits.h"

#include <QFontDatabase>

#include <algorithm>

namespace {

// The designed face; then Arial, and Liberation Sans, which has Arial's
// metrics; then a common sans serif.
const QStringList DesignFamilies{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

bool isListed(const QStringList &installedFamilies, const QString &family)
{
    // A family that several foundries offer is listed once for each, as
    // "Family [Foundry]".
    const QString withFoundry = family + QStringLiteral(" [");
    return std::any_of(installedFamilies.begin(), installedFamilies.end(), [&](const QString &listed) {
        return listed.compare(family, Qt::CaseInsensitive) == 0 || listed.startsWith(withFoundry, Qt::CaseInsensitive);
    });
}

} // namespace

QString designFamilyAmong(const QStringList &installedFamilies)
{
    const auto installed = std::find_if(DesignFamilies.begin(), DesignFamilies.end(),
                                        [&](const QString &family) { return isListed(installedFamilies, family); });
    return installed != DesignFamilies.end() ? *installed : DesignFamilies.first();
}

QFont designFont(int pixelSize, QFont::Weight weight)
{
    // Chosen once: asked for a family that is not installed, Qt has fontconfig
    // sort every installed face to find a substitute, which held up the
    // game window's first showing.
    static const QString family = designFamilyAmong(QFontDatabase::families());

    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

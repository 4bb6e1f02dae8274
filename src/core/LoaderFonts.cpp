/*
 * Makes the window's font: Tahoma when installed, otherwise the system's general font hinted
 * sans-serif and semi-condensed. Either way it then gets the requested size and weight.
 */
#include "core/LoaderFonts.h"

#include <QFontDatabase>

QFont loaderFont(qreal pointSize, bool bold)
{
    const QString tahoma = QStringLiteral("Tahoma");
    QFont font(tahoma);
    if (!QFontDatabase::hasFamily(tahoma)) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
        font.setStretch(QFont::SemiCondensed);
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

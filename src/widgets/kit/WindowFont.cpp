#include "widgets/kit/WindowFont.h"

#include <QFontDatabase>

QFont windowFont(qreal pointSize, bool bold)
{
    const QString tahoma = QStringLiteral("Tahoma");
    // Asking the font configuration costs more than building a control; the fonts installed
    // do not change while the program runs.
    static const bool tahomaInstalled = QFontDatabase::hasFamily(tahoma);
    QFont font(tahoma);
    if (!tahomaInstalled) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
        font.setStretch(QFont::SemiCondensed);
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

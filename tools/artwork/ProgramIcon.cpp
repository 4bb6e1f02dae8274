/*
 * Draws the 32-pixel program icon on a transparent ARGB image, so the corners outside the circle
 * stay clear: a circle in the Allied field colour, a helmet and an accent brim line.
 */
#include "ArmyStyle.h"

#include <QPainter>

namespace {
constexpr int Side = 32;
} // namespace

QImage drawProgramIcon()
{
    const ArmyColours allies = coloursOf(Army::Allies);
    QImage icon(Side, Side, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(allies.shade, 2));
    painter.setBrush(allies.field);
    painter.drawEllipse(QRectF(1, 1, Side - 2, Side - 2));

    painter.setPen(Qt::NoPen);
    painter.setBrush(allies.shade);
    painter.drawPath(helmetOutline(Army::Allies, QRectF(7, 11, 18, 10)));
    painter.setPen(QPen(allies.accent, 1.5));
    painter.drawLine(QPointF(6, 22), QPointF(26, 22)); // the brim
    return icon;
}

/*
 * Painting helpers for the army artwork: a colour set per army, a helmet outline scaled to any
 * box, and a gradient-filled blank picture to draw on.
 */
#include "ArmyStyle.h"

#include <QLinearGradient>
#include <QPainter>

ArmyColours coloursOf(Army army)
{
    if (army == Army::Allies)
        return {QColor(0x6b, 0x70, 0x3c), QColor(0x3d, 0x42, 0x1f), QColor(0x24, 0x27, 0x12), QColor(0xe8, 0xe2, 0xc4)};
    return {QColor(0x6e, 0x74, 0x74), QColor(0x3a, 0x40, 0x42), QColor(0x1c, 0x1f, 0x20), QColor(0xd8, 0xdc, 0xd8)};
}

QPainterPath helmetOutline(Army army, const QRectF& box)
{
    QPainterPath helmet;
    const qreal left = box.left();
    const qreal width = box.width();
    const qreal bottom = box.bottom();
    const qreal top = box.top();
    if (army == Army::Allies) {
        helmet.moveTo(left, bottom);
        // Both control points sit 0.3 of the height above the top, which puts the curve's peak at
        // 0.75·(top−0.3h)+0.25·(top+h) = top+0.025h, just inside the box.
        helmet.cubicTo(left + width * 0.05, top - box.height() * 0.3, left + width * 0.95, top - box.height() * 0.3,
                       left + width, bottom);
        helmet.closeSubpath();
        return helmet;
    }
    helmet.moveTo(left, bottom);
    helmet.lineTo(left + width * 0.12, bottom - box.height() * 0.25);
    // The dome rises from a point inset 0.12 of the width, and the final line back out to the
    // right bottom corner forms the flared neck guard.
    helmet.cubicTo(left + width * 0.15, top - box.height() * 0.25, left + width * 0.8, top - box.height() * 0.25,
                   left + width * 0.85, bottom - box.height() * 0.35);
    helmet.lineTo(left + width, bottom);
    helmet.closeSubpath();
    return helmet;
}

QImage blankPicture(int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, height);
    // Lighter at the top and darker at the bottom, so the colour reads as a gradient.
    gradient.setColorAt(0, colour.lighter(125));
    gradient.setColorAt(1, colour.darker(115));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

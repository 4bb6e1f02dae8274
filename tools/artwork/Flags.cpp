/*
 * Draws the 64 by 40 flags on blankPicture's field colour. The Allied flag gets a white
 * five-pointed star and the Axis flag a white cross edged in black, both built as polygons around
 * the flag's centre, and a frame goes over either.
 */
#include "ArmyStyle.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int FlagWidth = 64;
constexpr int FlagHeight = 40;

QPolygonF fivePointedStar(const QPointF& centre, qreal outerRadius)
{
    const qreal innerRadius = outerRadius * 0.382;
    QPolygonF star;
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? outerRadius : innerRadius;
        // The ten points alternate outer and inner radius, 36 degrees apart, from -90 degrees.
        // Because y grows downwards, the first point is straight up. With outer radius 40 × 0.42 =
        // 16.8, the inner one is about 6.42.
        const qreal angle = qDegreesToRadians(-90.0 + point * 36.0);
        star << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return star;
}

// A cross of four equal arms, widening towards their ends.
QPolygonF outlineCross(const QPointF& centre, qreal armLength)
{
    const qreal inner = armLength * 0.22;
    const qreal outer = armLength * 0.42;
    QPolygonF cross;
    for (int quarter = 0; quarter < 4; ++quarter) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(quarter * 90.0);
        // Each quarter adds one arm's four corners (narrow inner, wide outer, wide outer, narrow
        // inner), turned about the centre. With armLength 16, the arm is 7.04 wide near the
        // middle, 13.44 at its end, and reaches y 4 above a centre at 20.
        cross << turn.map(QPointF(-inner, -inner)) << turn.map(QPointF(-outer, -armLength))
              << turn.map(QPointF(outer, -armLength)) << turn.map(QPointF(inner, -inner));
    }
    return cross;
}
} // namespace

QImage drawFlag(Army army)
{
    const ArmyColours colours = coloursOf(army);
    QImage flag = blankPicture(FlagWidth, FlagHeight, colours.field);
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(FlagWidth / 2.0, FlagHeight / 2.0);
    if (army == Army::Allies) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(fivePointedStar(centre, FlagHeight * 0.42));
    } else {
        // MiterJoin keeps the black edge sharp at the cross's corners.
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::white);
        painter.drawPolygon(outlineCross(centre, FlagHeight * 0.4));
    }
    painter.setPen(QPen(colours.shade, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, FlagWidth - 2, FlagHeight - 2));
    return flag;
}

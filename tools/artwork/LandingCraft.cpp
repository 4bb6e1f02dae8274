/*
 * Paints the 240 by 160 landing-craft scene in layers, back to front: sky and sea split at
 * Horizon, the shore, the waves, then the craft, each covering the one before. The image is not
 * cleared first, because the sky (rows 0 to 74) and the sea (rows 74 to 160) together fill every
 * pixel.
 */
#include "ArmyStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int Width = 240;
constexpr int Height = 160;
constexpr qreal Horizon = 74;

void drawSkyAndSea(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, Horizon);
    sky.setColorAt(0, QColor(0x8d, 0x9f, 0xae));
    sky.setColorAt(1, QColor(0xd6, 0xd8, 0xcf));
    painter.fillRect(QRectF(0, 0, Width, Horizon), sky);

    QLinearGradient sea(0, Horizon, 0, Height);
    sea.setColorAt(0, QColor(0x5d, 0x74, 0x7c));
    sea.setColorAt(1, QColor(0x2c, 0x3f, 0x48));
    painter.fillRect(QRectF(0, Horizon, Width, Height - Horizon), sea);
}

// The shore ahead, with beach obstacles along the waterline.
void drawBeach(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6f, 0x73, 0x5c));
    // The land rises 6 to 18 pixels above Horizon and comes down to Horizon along the bottom,
    // where the sand strip from Horizon - 4 to Horizon + 2 covers the join.
    painter.drawPolygon(QPolygonF({QPointF(0, Horizon - 6), QPointF(60, Horizon - 14), QPointF(130, Horizon - 10),
                                   QPointF(Width, Horizon - 18), QPointF(Width, Horizon), QPointF(0, Horizon)}));
    painter.setBrush(QColor(0xc9, 0xb7, 0x8a));
    painter.drawRect(QRectF(0, Horizon - 4, Width, 6));

    painter.setPen(QPen(QColor(0x33, 0x30, 0x2a), 1.5));
    for (int obstacle = 0; obstacle < 7; ++obstacle) {
        // The seven obstacles are crossed lines at x 14, 47, … 212, each 6 wide and 6 tall, with
        // their feet 1 pixel below the horizon.
        const qreal x = 14 + obstacle * 33;
        painter.drawLine(QPointF(x - 3, Horizon + 1), QPointF(x + 3, Horizon - 5));
        painter.drawLine(QPointF(x + 3, Horizon + 1), QPointF(x - 3, Horizon - 5));
    }
}

void drawWaves(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x9c, 0xb4, 0xbc), 1.2));
    for (int row = 0; row < 6; ++row) {
        // The rows fall at y 84, 97, … 149. Each is sampled every 4 pixels with a sine of
        // amplitude 2 and a period of 2π × 9, about 57 pixels. The row * 17 term shifts each row's
        // phase so the crests do not line up.
        const qreal y = Horizon + 10 + row * 13;
        QPainterPath wave;
        wave.moveTo(0, y);
        for (qreal x = 0; x <= Width; x += 4)
            wave.lineTo(x, y + 2 * qSin((x + row * 17) / 9.0));
        painter.drawPath(wave);
    }
}

void drawCraft(QPainter& painter)
{
    const ArmyColours allies = coloursOf(Army::Allies);

    // The soldiers' helmets over the side.
    painter.setPen(Qt::NoPen);
    painter.setBrush(allies.uniform);
    // The nine helmets step 12 from x 64. They are painted before the hull so that its top edge at
    // y 100 covers their lower rim and only their crowns show over the side.
    for (int soldier = 0; soldier < 9; ++soldier)
        painter.drawPath(helmetOutline(Army::Allies, QRectF(64 + soldier * 12, 95, 10, 6)));

    const QPolygonF hull({QPointF(34, 100), QPointF(176, 100), QPointF(190, 88), QPointF(206, 122), QPointF(46, 132)});
    painter.setPen(QPen(QColor(0x2a, 0x2e, 0x2c), 1.5));
    painter.setBrush(QColor(0x5b, 0x63, 0x5e));
    painter.drawPolygon(hull);
    painter.setBrush(QColor(0x47, 0x4e, 0x4a));
    // The darker bow shares three of the hull's points and is drawn over it to shade the front.
    painter.drawPolygon(QPolygonF({QPointF(176, 100), QPointF(190, 88), QPointF(206, 122), QPointF(188, 124)}));
    painter.drawLine(QPointF(38, 110), QPointF(184, 108));
    painter.setBrush(QColor(0x3a, 0x40, 0x3d));
    painter.drawRect(QRectF(40, 92, 14, 8)); // the coxswain's cabin

    // Spray at the bow and the wake behind.
    painter.setPen(QPen(QColor(0xee, 0xf2, 0xf0), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The bow
    // spray spans 30 to 150 degrees, the upper side, and the two wake arcs span 200 to 340
    // degrees, the lower side.
    painter.drawArc(QRectF(196, 112, 20, 18), 30 * 16, 120 * 16);
    painter.drawArc(QRectF(10, 122, 40, 14), 200 * 16, 140 * 16);
    painter.drawArc(QRectF(0, 128, 30, 12), 200 * 16, 140 * 16);
}
} // namespace

QImage drawLandingCraft()
{
    QImage scene(Width, Height, QImage::Format_RGB32);
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSkyAndSea(painter);
    drawBeach(painter);
    drawWaves(painter);
    drawCraft(painter);
    return scene;
}

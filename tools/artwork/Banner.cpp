/*
 * Paints the 320 by 90 banner in layers, each covering the one before: a gradient from the Allied
 * field colour to the Axis one, a helmet at each end, an accent rule, a bold title above the rule
 * and a smaller subtitle below it, and a frame.
 */
#include "ArmyStyle.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int Width = 320;
constexpr int Height = 90;
} // namespace

QImage drawBanner()
{
    const ArmyColours allies = coloursOf(Army::Allies);
    const ArmyColours axis = coloursOf(Army::Axis);

    QImage banner(Width, Height, QImage::Format_RGB32);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, Width, 0);
    background.setColorAt(0, allies.field);
    background.setColorAt(1, axis.field);
    painter.fillRect(banner.rect(), background);

    painter.setPen(Qt::NoPen);
    painter.setBrush(allies.shade);
    painter.drawPath(helmetOutline(Army::Allies, QRectF(10, 30, 34, 20)));
    painter.setBrush(axis.shade);
    // The Axis helmet starts at 320 - 48 = 272 and is 38 wide, so it ends at 310 and keeps the
    // same 10-pixel margin as the Allied helmet on the left.
    painter.drawPath(helmetOutline(Army::Axis, QRectF(Width - 48, 30, 38, 20)));
    // The rule runs from x 10 to 310 at y 58, between the title's box (y 14 to 54) and the
    // subtitle's box (y 62 to 82).
    painter.fillRect(QRectF(10, 58, Width - 20, 2), allies.accent);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(20);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(allies.accent);
    painter.drawText(QRectF(0, 14, Width, 40), Qt::AlignCenter, QStringLiteral("Rirezede Rudeve"));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(11);
    painter.setFont(subtitle);
    painter.drawText(QRectF(0, 62, Width, 20), Qt::AlignCenter,
                     QStringLiteral("ZuravAre bot loader for Day of Defeat"));

    painter.setPen(QPen(allies.shade, 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on a rectangle inset by 1, so the frame covers pixels 0 to 2 and
    // stays inside the image.
    painter.drawRect(QRectF(1, 1, Width - 2, Height - 2));
    return banner;
}

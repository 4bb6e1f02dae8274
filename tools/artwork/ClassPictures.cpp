/*
 * Draws the 100-pixel class pictures. drawClassPicture takes the army's colours, starts from
 * blankPicture filled with the field colour, picks one helper by class, and then draws a frame
 * over whatever the helper painted. The helpers work in fixed coordinates on that square, so a new
 * Side would not rescale them. Each helper sets the pen and brush it needs before it draws,
 * because the painter carries them over from call to call. Brass and Copper colour every
 * cartridge.
 */
#include "ArmyStyle.h"

#include <QPainter>

// Every class picture is drawn on a square of this side.
namespace {
constexpr int Side = 100;

const QColor Brass(0xc8, 0x9b, 0x3c);
const QColor Copper(0xa8, 0x5a, 0x32);

void drawParatrooper(QPainter& painter, Army army, const ArmyColours& colours)
{
    QPainterPath canopy;
    // The two cubic curves bulge up towards y 2 over the canopy's top. The two curves that return
    // along the bottom dip to y 38 and meet at 50,44, which gives the scalloped hem.
    canopy.moveTo(12, 44);
    canopy.cubicTo(16, 2, 84, 2, 88, 44);
    canopy.cubicTo(76, 38, 62, 38, 50, 44);
    canopy.cubicTo(38, 38, 24, 38, 12, 44);
    painter.setPen(QPen(colours.shade, 2));
    painter.setBrush(colours.accent);
    painter.drawPath(canopy);
    painter.drawLine(QPointF(50, 12), QPointF(50, 44));

    painter.setPen(QPen(colours.shade, 1.2));
    // The three cords run from the hem's two ends and its middle to 50,70, the top of the body
    // drawn below.
    for (const QPointF& edge : {QPointF(12, 44), QPointF(50, 44), QPointF(88, 44)})
        painter.drawLine(edge, QPointF(50, 70));

    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.uniform);
    // The helmet's rectangle (y 63 to 70) ends where the body's rectangle begins, so the head sits
    // on the shoulders.
    painter.drawPath(helmetOutline(army, QRectF(43, 63, 14, 7)));
    painter.drawRoundedRect(QRectF(44, 70, 12, 16), 3, 3);
    painter.setPen(QPen(colours.uniform, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(47, 86), QPointF(44, 95));
    painter.drawLine(QPointF(53, 86), QPointF(56, 95));
}

void drawRifleman(QPainter& painter, Army army, const ArmyColours& colours)
{
    painter.setPen(QPen(colours.shade, 4, Qt::SolidLine, Qt::RoundCap));
    // The rifle is painted before the shoulders so that the body covers its lower part. Only the
    // barrel above the shoulder and the stock at the bottom left stay in view.
    painter.drawLine(QPointF(22, 96), QPointF(84, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.shade);
    painter.drawPolygon(QPolygonF({QPointF(14, 100), QPointF(24, 86), QPointF(34, 94), QPointF(28, 100)}));

    painter.setBrush(colours.uniform);
    QPainterPath shoulders;
    shoulders.moveTo(14, 100);
    shoulders.cubicTo(16, 76, 30, 72, 50, 72);
    shoulders.cubicTo(70, 72, 84, 76, 86, 100);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    painter.drawRect(QRectF(44, 60, 12, 14));
    // Drawing order sets the overlaps. The neck (y 60 to 74) goes under the head, the head ellipse
    // spans y 38 to 66, and the helmet (y 28 to 48) is drawn last over its top.
    painter.drawEllipse(QPointF(50, 52), 13, 14);
    painter.setBrush(colours.shade);
    painter.drawPath(helmetOutline(army, QRectF(32, 28, 36, 20)));
}

void drawSergeant(QPainter& painter, Army army, const ArmyColours& colours)
{
    painter.setPen(QPen(colours.shade, 2));
    painter.setBrush(colours.uniform);
    if (army == Army::Allies) {
        painter.drawRoundedRect(QRectF(14, 14, 72, 76), 14, 14);
        painter.setPen(QPen(colours.accent, 8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        for (int stripe = 0; stripe < 3; ++stripe) {
            // The chevrons' peaks fall at y 30, 47 and 64, and their arms drop 20 further. The
            // lowest therefore reaches y 84, inside the patch, which ends at 90. MiterJoin keeps
            // each peak sharp.
            const qreal top = 30 + stripe * 17;
            painter.drawPolyline(QPolygonF({QPointF(24, top + 20), QPointF(50, top), QPointF(76, top + 20)}));
        }
        return;
    }
    // A shoulder strap edged with braid, and the rank's pip.
    QPainterPath strap;
    strap.moveTo(32, 92);
    strap.lineTo(32, 24);
    strap.quadTo(50, 4, 68, 24);
    strap.lineTo(68, 92);
    strap.closeSubpath();
    painter.drawPath(strap);
    // The strap is painted twice: once filled with the shade outline, then again with a 5-wide
    // accent pen and no brush. The second pass lays the braid over the first outline.
    painter.setPen(QPen(colours.accent, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.accent);
    painter.drawEllipse(QPointF(50, 66), 6, 6);
}

void drawSniperScope(QPainter& painter, const ArmyColours& colours)
{
    const QPointF centre(Side / 2.0, Side / 2.0);
    painter.setPen(QPen(colours.shade, 7));
    painter.setBrush(colours.field.lighter(150));
    painter.drawEllipse(centre, 40, 40);

    painter.setPen(QPen(colours.shade, 2));
    painter.drawLine(QPointF(14, 50), QPointF(86, 50));
    painter.drawLine(QPointF(50, 14), QPointF(50, 86));
    painter.setPen(QPen(colours.shade, 5, Qt::SolidLine, Qt::FlatCap));
    // Thick posts sit on the left, right and bottom only. The thin crosshair between them, from 14
    // to 86, lies within the lens ring of radius 40.
    painter.drawLine(QPointF(12, 50), QPointF(34, 50));
    painter.drawLine(QPointF(66, 50), QPointF(88, 50));
    painter.drawLine(QPointF(50, 66), QPointF(50, 88));
    painter.setPen(QPen(Qt::darkRed, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 5, 5);
}

void drawCartridge(QPainter& painter, qreal left, qreal bottom)
{
    constexpr qreal Width = 16;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Brass);
    painter.drawRect(QRectF(left, bottom - 44, Width, 44));
    painter.setBrush(Copper);
    QPainterPath tip;
    tip.moveTo(left, bottom - 44);
    // The two curves meet at the centre 70 above bottom and form the pointed tip. With bottom 80,
    // the case spans y 36 to 80 and the tip reaches y 10.
    tip.cubicTo(left, bottom - 62, left + Width / 2, bottom - 70, left + Width / 2, bottom - 70);
    tip.cubicTo(left + Width / 2, bottom - 70, left + Width, bottom - 62, left + Width, bottom - 44);
    tip.closeSubpath();
    painter.drawPath(tip);
    painter.setPen(QPen(Brass.darker(140), 2));
    painter.drawLine(QPointF(left + 1, bottom - 6), QPointF(left + Width - 1, bottom - 6));
}

void drawSupportAmmunition(QPainter& painter, const ArmyColours& colours)
{
    for (int round = 0; round < 3; ++round)
        drawCartridge(painter, 22 + round * 20, 80);
    painter.setPen(QPen(colours.shade, 2));
    painter.setBrush(colours.uniform);
    painter.drawRect(QRectF(12, 80, 76, 12));
}

void drawMachineGun(QPainter& painter, const ArmyColours& colours)
{
    const QColor steel = colours.shade;
    painter.setPen(Qt::NoPen);
    painter.setBrush(steel);
    // The parts are painted back to front: the jacket covers the barrel's root, and the receiver,
    // stock and grip follow.
    painter.drawRect(QRectF(46, 38, 48, 5));               // barrel
    painter.drawRoundedRect(QRectF(44, 34, 34, 13), 3, 3); // cooling jacket
    painter.drawRect(QRectF(22, 32, 26, 17));              // receiver
    painter.drawPolygon(QPolygonF({QPointF(4, 42), QPointF(22, 34), QPointF(22, 49), QPointF(6, 56)})); // stock
    painter.drawRect(QRectF(28, 49, 5, 10));                                                            // grip
    painter.setBrush(colours.field.lighter(140));
    for (int hole = 0; hole < 4; ++hole)
        painter.drawEllipse(QPointF(50 + hole * 7.5, 40.5), 2, 2);

    painter.setPen(QPen(steel, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(76, 44), QPointF(68, 72));
    painter.drawLine(QPointF(76, 44), QPointF(86, 72));

    // The belt of rounds hanging from the feed.
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(Brass);
    for (int round = 0; round < 5; ++round)
        painter.drawRect(QRectF(30 + round * 2.0, 50 + round * 7.0, 10, 4));
}
} // namespace

QImage drawClassPicture(Army army, SoldierClass soldierClass)
{
    const ArmyColours colours = coloursOf(army);
    QImage picture = blankPicture(Side, Side, colours.field);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (soldierClass) {
    case SoldierClass::Random:
        // Random is pictured by the paratrooper helper.
        drawParatrooper(painter, army, colours);
        break;
    case SoldierClass::Rifleman:
        drawRifleman(painter, army, colours);
        break;
    case SoldierClass::Sergeant:
        drawSergeant(painter, army, colours);
        break;
    case SoldierClass::Sniper:
        drawSniperScope(painter, colours);
        break;
    case SoldierClass::Support:
        drawSupportAmmunition(painter, colours);
        break;
    case SoldierClass::MachineGunner:
        drawMachineGun(painter, colours);
        break;
    }
    // The frame comes after the helper so that nothing the helper paints covers it.
    painter.setPen(QPen(colours.shade, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, Side - 2, Side - 2));
    return picture;
}

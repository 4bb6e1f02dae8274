#pragma once

#include "Artwork.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

// The colours an army's pictures are painted in.
struct ArmyColours {
    QColor field;   // background
    QColor uniform; // figures and equipment
    QColor shade;   // darker detail
    QColor accent;  // light detail
};

ArmyColours coloursOf(Army army);

// The army's helmet seen from the side, filling the given box: a round dome for the Allies,
// a dome with a flared neck guard for the Axis.
QPainterPath helmetOutline(Army army, const QRectF& box);

// A picture of the given size filled with a top-to-bottom gradient of the colour, ready to paint on.
QImage blankPicture(int width, int height, const QColor& colour);

#pragma once

#include <QRect>
#include <QSize>

// The window's measures are kept in twips (1440 to the inch) and turned into pixels with the
// screen's logical resolution: 15 twips to the pixel at 96 dots per inch.
int twipsToPixels(int twips);
QSize twipsSize(int width_twips, int height_twips);
QRect twipsRect(int left_twips, int top_twips, int width_twips, int height_twips);

#pragma once

#include <QFont>

// The window's typeface, Tahoma, at a point size. Where Tahoma is not installed a narrow
// sans-serif of similar width stands in, so that the captions still fit their places.
QFont windowFont(qreal pointSize, bool bold = false);

#pragma once

#include <QString>

class QLabel;

// Shows the picture file at a composed path in a picture control. A file that is missing or
// not a picture leaves the control empty; the result says whether the picture was shown.
bool loadPicture(QLabel* picture, const QString& composedPath);

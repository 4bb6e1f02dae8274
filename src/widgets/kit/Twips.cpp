/*
 * Converts twips to pixels at the primary screen's logical resolution, asked afresh for each
 * value, or at 96 dots per inch when there is no screen.
 */
#include "widgets/kit/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double FallbackDotsPerInch = 96.0;

double logicalDotsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : FallbackDotsPerInch;
}
} // namespace

int twipsToPixels(int twips)
{
    // Rounded to the nearest pixel: 2400 twips at 96 dpi give 2400 × 96 / 1440 = 160.
    return static_cast<int>(std::lround(twips * logicalDotsPerInch() / TwipsPerInch));
}

QSize twipsSize(int width_twips, int height_twips)
{
    return {twipsToPixels(width_twips), twipsToPixels(height_twips)};
}

QRect twipsRect(int left_twips, int top_twips, int width_twips, int height_twips)
{
    return {QPoint(twipsToPixels(left_twips), twipsToPixels(top_twips)), twipsSize(width_twips, height_twips)};
}

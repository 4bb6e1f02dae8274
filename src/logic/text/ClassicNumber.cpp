/*
 * Reads numbers leniently. numberCharacters drops blanks and keeps the leading run shaped like a
 * sign, digits with one point and an exponent. classicValue converts that run with strtod and
 * bounds infinities. roundHalfEven and nearestWhole turn doubles and floats into whole numbers,
 * with ties going to the even neighbour.
 */
#include "logic/text/ClassicNumber.h"

#include "logic/text/TextHelpers.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The characters of text that take part in the number, blanks left out, in the form strtod reads.
std::string numberCharacters(const QString& text)
{
    std::string mantissa;
    std::string exponent;
    enum class Stage { Sign, Mantissa, ExponentSign, ExponentDigits } stage = Stage::Sign;
    bool seenPoint = false;
    for (const QChar c : text) {
        // Skipped characters are dropped wherever they stand, between digits too, not only at the
        // ends.
        if (isBlankOrLineEnd(c))
            continue;
        const char ascii = c.toLatin1();
        if (stage == Stage::Sign) {
            // Only the first kept character may be a sign; "--1" stops at the second minus, keeps
            // "-", and so reads as 0.
            stage = Stage::Mantissa;
            if (ascii == '+' || ascii == '-') {
                mantissa += ascii;
                continue;
            }
        }
        if (stage == Stage::Mantissa) {
            if (isDigit(c)) {
                mantissa += ascii;
            } else if (ascii == '.' && !seenPoint) {
                seenPoint = true;
                mantissa += ascii;
            } else if (ascii == 'e' || ascii == 'E' || ascii == 'd' || ascii == 'D') {
                stage = Stage::ExponentSign;
                exponent = "e";
            } else {
                // A second point ends the number, so "1.2.3" reads as 1.2.
                break;
            }
            continue;
        }
        if (stage == Stage::ExponentSign) {
            stage = Stage::ExponentDigits;
            if (ascii == '+' || ascii == '-') {
                exponent += ascii;
                continue;
            }
        }
        if (!isDigit(c))
            break;
        exponent += ascii;
    }
    // An exponent without digits, as in "5e" or "5e+", is dropped, leaving "5".
    const bool exponentHasDigits = !exponent.empty() && isDigit(QLatin1Char(exponent.back()));
    if (exponentHasDigits)
        mantissa.append(exponent);
    return mantissa;
}
} // namespace

double classicValue(const QString& text)
{
    const std::string number = numberCharacters(text);
    // A text with no digit, such as an empty one or ".", reads as 0 without calling strtod.
    if (number.find_first_of("0123456789") == std::string::npos)
        return 0.0;
    const double value = std::strtod(number.c_str(), nullptr);
    // strtod gives infinity for an exponent too large; the value is held at the largest finite
    // double with its sign, so "1e999" gives that maximum.
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

long long roundHalfEven(double value)
{
    // 9.2e18 lies just below the largest long long (about 9.22e18), so every value that reaches
    // the cast fits; values at or beyond it are held at it.
    constexpr double limit = 9.2e18;
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return static_cast<long long>(limit);
    if (value <= -limit)
        return -static_cast<long long>(limit);
    // Rounding is set to nearest for nearbyint and then restored, so the caller's mode neither
    // changes the result nor is changed; 2.5 gives 2 and 3.5 gives 4.
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previousMode);
    return static_cast<long long>(rounded);
}

long long nearestWhole(float value)
{
    char text[64];
    // The float is printed to seven significant digits and read back, so it is rounded from that
    // decimal form rather than its exact binary value; 2.5f gives 2.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return roundHalfEven(std::strtod(text, nullptr));
}

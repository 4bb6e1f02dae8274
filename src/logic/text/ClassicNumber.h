#pragma once

#include <QString>

// The classic reading of a text as a number: blanks (space, tab, CR, LF) are skipped
// anywhere, then one sign, digits with at most one ".", and an optional exponent
// ("e", "E", "d" or "D", a sign, digits). Reading stops at the first other character; a text
// without digits is 0. So " 16 " is 16, "12x" is 12, "" and "x" are 0. A value too large for
// a double reads as the largest finite double of its sign.
double classicValue(const QString& text);

// Rounds to the nearest whole number, a value halfway between two going to the even one
// (0.5 gives 0, 1.5 gives 2, 2.5 gives 2). Values beyond the range of long long are clamped.
long long roundHalfEven(double value);

// A single-precision value written as text with at most seven significant digits, and that
// text read back and rounded half-to-even: the classic way a float becomes a whole number.
long long nearestWhole(float value);

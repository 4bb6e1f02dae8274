#pragma once

#include <QString>

#include <optional>

// A stored value that must be a number, such as a check box state or the notice flag, as a
// whole number (halves rounded to the even neighbour). Blanks around the number are allowed;
// an empty text or any other character makes it no number at all.
std::optional<long long> storedWholeNumber(const QString& text);

#pragma once

#include "logic/text/TextHelpers.h"

#include <QString>

// A map's name is its file name up to the first ".": "anzio.beta.bsp" is "anzio".
inline QString mapName(QString fileName)
{
    return takeToken(fileName, QStringLiteral("."));
}

// An entry of the cycle names a map unless it is empty or only blanks.
inline bool namesAMap(QStringView entry)
{
    return !trimBlanks(entry).isEmpty();
}

#pragma once

#include <QString>
#include <QStringList>

// Reads the fields of a list file the classic comma-delimited way: blanks in front of a field
// are skipped; a field starting with a double quote runs to the next double quote (commas and
// line ends included, no doubled-quote escape; a missing closing quote reads to the end); an
// unquoted field runs to the next comma or line end and loses its trailing blanks; after a
// field, blanks and then one comma or one line end are consumed. An empty line gives one empty
// field. Lines end at CR LF, a lone CR or a lone LF.
QStringList readListFields(const QString& fileText);

enum class FieldQuoting {
    AsIs,                // every item written as it stands
    WhereNeededToSurvive // items with a comma or blanks at either end written in double quotes
};

// One line per item, each ended by CR LF; an empty list gives an empty text.
QString listFileText(const QStringList& items, FieldQuoting quoting = FieldQuoting::AsIs);

#pragma once

#include <QString>

// The text of a file as a text box shows it, and back. A box shows the file's lines, CR LF between
// them: a line ends at CR LF, a lone CR or a lone LF, and the line end after the last line starts
// no line of its own. Saved, every line of the box ends with CR LF, so a file of CR LF lines that
// is opened and saved comes back byte for byte, and an empty box saves an empty file.
QString textBoxTextFromFile(const QString& fileText);
QString fileTextFromTextBox(const QString& boxText);

// What a box saves, given the text of the file it was filled from: the box's text as
// fileTextFromTextBox gives it. A file of one empty line shows as an empty box, as an empty file
// does; while its box stays empty, it saves its one line.
QString fileTextToSave(const QString& boxText, const QString& loadedFileText);

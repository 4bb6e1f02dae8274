#pragma once

#include <QString>

// The text a text box shows for a file: every line followed by CR LF, the last one too. A line
// ends at CR LF or at a lone CR; a lone LF stays part of its line.
QString textBoxTextFromFile(const QString& fileText);

// The file a text box's text is saved as: the text followed by one CR LF.
QString fileTextFromTextBox(const QString& boxText);

/*
 * Converts file text to text-box text and back. Reading splits lines at CR LF, a lone CR or a lone
 * LF and joins them with CR LF; saving appends one CR LF.
 */
#include "logic/files/TextBoxFile.h"

namespace {
const QLatin1String CrLf("\r\n");
} // namespace

QString textBoxTextFromFile(const QString& fileText)
{
    QString text;
    text.reserve(fileText.size() + fileText.size() / 16);
    const qsizetype length = fileText.size();
    qsizetype start = 0;
    while (start < length) {
        qsizetype end = start;
        while (end < length && fileText[end] != QLatin1Char('\r') && fileText[end] != QLatin1Char('\n'))
            ++end;
        if (start > 0)
            text += CrLf;
        text += QStringView(fileText).mid(start, end - start);
        // Moves past the line end, taking CR followed by LF as one end. "a\n\nb" keeps its empty
        // middle line and shows as "a\r\n\r\nb".
        start = end + 1;
        if (end < length && fileText[end] == QLatin1Char('\r') && start < length &&
            fileText[start] == QLatin1Char('\n'))
            ++start;
    }
    return text;
}

QString fileTextFromTextBox(const QString& boxText)
{
    return boxText.isEmpty() ? QString() : boxText + CrLf;
}

QString fileTextToSave(const QString& boxText, const QString& loadedFileText)
{
    // A file of one line end shows as an empty box, and saving that box untouched writes the CR LF
    // back instead of emptying the file.
    if (boxText.isEmpty() && !loadedFileText.isEmpty() && textBoxTextFromFile(loadedFileText).isEmpty())
        return CrLf;
    return fileTextFromTextBox(boxText);
}

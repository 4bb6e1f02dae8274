#include "logic/files/TextBoxFile.h"

namespace {
const QLatin1String CrLf("\r\n");
}

QString textBoxTextFromFile(const QString& fileText)
{
    QString text;
    text.reserve(fileText.size() + fileText.size() / 16 + 2);
    const qsizetype length = fileText.size();
    qsizetype start = 0;
    while (start < length) {
        qsizetype end = fileText.indexOf(QLatin1Char('\r'), start);
        if (end < 0)
            end = length;
        text += QStringView(fileText).mid(start, end - start);
        text += CrLf;
        start = end + 1;
        if (end < length && start < length && fileText[start] == QLatin1Char('\n'))
            ++start;
    }
    return text;
}

QString fileTextFromTextBox(const QString& boxText)
{
    return boxText + CrLf;
}

/*
 * Carries text between files and controls in layers: readText and writeText turn file bytes into
 * text and back, the list helpers turn text into fields or lines, and the control helpers fill or
 * read the widget. Every write ends in checkWritten and every read in readText, so each failure
 * shows exactly one box, over the same parent widget.
 */
#include "widgets/files/WidgetFiles.h"

#include "logic/files/TextBoxFile.h"
#include "logic/files/TextFile.h"
#include "widgets/files/FileFailureMessages.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/services/MessageService.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>

WidgetFiles::WidgetFiles(MessageService& messages, QWidget* messageParent)
    : m_messages(messages), m_messageParent(messageParent)
{
}

bool WidgetFiles::writeText(const QString& path, const QString& text)
{
    return checkWritten(writeFileAtomically(path, fileBytesFromText(text)));
}

bool WidgetFiles::checkWritten(const std::optional<FileFailure>& failure)
{
    // showWriteFailure returns true when the write failed, so its result is negated into
    // "written".
    return !showWriteFailure(m_messages, m_messageParent, failure);
}

std::optional<QString> WidgetFiles::readText(const QString& path)
{
    const FileRead file = readFileBytes(path);
    if (file.failure) {
        m_messages.show(m_messageParent, readFailureMessage(*file.failure));
        return std::nullopt;
    }
    return textFromFileBytes(file.bytes);
}

bool WidgetFiles::saveLines(const QStringList& lines, const QString& path, FieldQuoting quoting)
{
    return writeText(path, listFileText(lines, quoting));
}

bool WidgetFiles::appendFields(const QString& path, const std::function<void(const QStringList&)>& append)
{
    const std::optional<QStringList> fields = loadFields(path);
    // append runs only after a successful read; a failed read leaves the control untouched.
    if (fields)
        append(*fields);
    return fields.has_value();
}

std::optional<QStringList> WidgetFiles::loadFields(const QString& path)
{
    const std::optional<QString> text = readText(path);
    if (!text)
        return std::nullopt;
    return readListFields(*text);
}

bool WidgetFiles::saveList(const QListWidget* list, const QString& path, FieldQuoting quoting)
{
    return saveLines(itemTexts(list), path, quoting);
}

bool WidgetFiles::saveList(const DataListBox* list, const QString& path, FieldQuoting quoting)
{
    return saveLines(list->lines(), path, quoting);
}

bool WidgetFiles::loadList(QListWidget* list, const QString& path)
{
    return appendFields(path, [list](const QStringList& fields) { list->addItems(fields); });
}

bool WidgetFiles::loadList(DataListBox* list, const QString& path)
{
    return appendFields(path, [list](const QStringList& fields) { list->appendLines(fields); });
}

bool WidgetFiles::loadChoices(QComboBox* box, const QString& path)
{
    return appendFields(path, [box](const QStringList& fields) { appendChoices(box, fields); });
}

std::optional<QString> WidgetFiles::loadTextBox(QPlainTextEdit* textBox, const QString& path)
{
    const std::optional<QString> text = readText(path);
    if (text)
        setTextBoxText(textBox, textBoxTextFromFile(*text));
    // The file's text is returned as it was read, so the caller can hand it back to saveTextBox as
    // loadedFileText.
    return text;
}

bool WidgetFiles::saveTextBox(const QPlainTextEdit* textBox, const QString& path, const QString& loadedFileText)
{
    return writeText(path, fileTextToSave(textBoxText(textBox), loadedFileText));
}

QString textBoxText(const QPlainTextEdit* textBox)
{
    // The raw text keeps the document's own separators between and inside paragraphs; both become
    // "\n" first, and only then does every "\n" become CR LF, so each line ends in exactly one CR
    // LF. Example: "a", paragraph separator, "b" becomes "a\r\nb".
    QString text = textBox->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void setTextBoxText(QPlainTextEdit* textBox, const QString& text)
{
    QString shown = text;
    // Only CR LF pairs become "\n" for the box; a lone CR is left as it is.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    textBox->setPlainText(shown);
}

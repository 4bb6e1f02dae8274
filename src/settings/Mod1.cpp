/*
 * Implements the settings and file procedures. The INI functions read the file afresh through a
 * SettingsSnapshot on each call. Writes edit the whole text in a ProfileDocument and store it with
 * writeFileAtomically. Mod1's procedures all pass through readText and writeText, which convert
 * between file bytes and text and show the error box through the shared MessageService on failure.
 * The list, combo and text box procedures convert between that text and fields or lines.
 */
#include "settings/Mod1.h"

#include "core/DataListBox.h"
#include "core/ListItems.h"
#include "platform/MessageService.h"
#include "platform/TextFile.h"
#include "settings/SettingsSnapshot.h"
#include "settings/TextBoxFile.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTextDocument>

namespace {
const QString ErrorTitle = QStringLiteral("Error");
const QString FileNotFound = QStringLiteral("File Not Found");
const QString WriteFailed = QStringLiteral("There has been a error!");

// A combo box over a plain list of texts takes a long list in one step; any other model gets an
// item made for each text.
void appendComboItems(QComboBox* combo, const QStringList& items)
{
    // qobject_cast yields null for any other model type, which takes the per-item path.
    if (auto* texts = qobject_cast<QStringListModel*>(combo->model()))
        texts->setStringList(texts->stringList() + items);
    else
        combo->addItems(items);
}

} // namespace

QString ReadINI(const QString& section, const QString& key, const QString& defaultValue, const QString& path)
{
    // A missing file, section or key all fall back to defaultValue inside the snapshot's read.
    return SettingsSnapshot(path).read(section, key, defaultValue);
}

void WriteINI(const QString& section, const QString& key, const QString& value, const QString& path)
{
    WriteINIBatch(section, {{key, value}}, path);
}

void WriteINIBatch(const QString& section, const ProfileWrites& writes, const QString& path)
{
    // Editing starts from the file's current text, so every line and key not written here is kept.
    ProfileDocument document(SettingsSnapshot(path).text());
    // Writes apply in the order given, so the result matches a series of WriteINI calls.
    for (const auto& [key, value] : writes)
        document.setValue(section, key, value);
    writeFileAtomically(path, fileBytesFromText(document.text()));
}

QString NextToken(QString& text, const QString& separator)
{
    // Same rule as takeToken: text "a,b,c" with "," returns "a" and leaves "b,c"; an empty
    // separator counts as not found.
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator, 0, Qt::CaseSensitive);
    if (at < 0) {
        QString whole = text;
        text.clear();
        return whole;
    }
    const QString before = text.left(at);
    text = text.mid(at + separator.size());
    return before;
}

Mod1::Mod1(MessageService& messages, QWidget* messageParent) : m_messages(messages), m_messageParent(messageParent) {}

bool Mod1::writeText(const QString& path, const QString& text)
{
    if (writeFileAtomically(path, fileBytesFromText(text)))
        return true;
    // The message has no icon and only an OK button; the false result lets the caller stop.
    m_messages.show(m_messageParent, {WriteFailed, ErrorTitle, MessageIcon::None, MessageButtons::Ok});
    return false;
}

std::optional<QString> Mod1::readText(const QString& path)
{
    // An empty optional means the file could not be read; an empty file still yields bytes.
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes) {
        m_messages.show(m_messageParent, {FileNotFound, ErrorTitle, MessageIcon::None, MessageButtons::Ok});
        return std::nullopt;
    }
    // The bytes are turned into text by textFromFileBytes, the counterpart of fileBytesFromText
    // used for writing.
    return textFromFileBytes(*bytes);
}

bool Mod1::saveLines(const QStringList& lines, const QString& path, FieldQuoting quoting)
{
    return writeText(path, listFileText(lines, quoting));
}

std::optional<QStringList> Mod1::loadFields(const QString& path)
{
    const std::optional<QString> text = readText(path);
    if (!text)
        return std::nullopt;
    // The fields are split out of the text by readListFields, the reader matching listFileText.
    return readListFields(*text);
}

bool Mod1::SaveListBox(const QListWidget* list, const QString& path, FieldQuoting quoting)
{
    return saveLines(itemTexts(list), path, quoting);
}

bool Mod1::SaveListBox(const DataListBox* list, const QString& path, FieldQuoting quoting)
{
    return saveLines(list->lines(), path, quoting);
}

bool Mod1::LoadListBox(QListWidget* list, const QString& path)
{
    const std::optional<QStringList> fields = loadFields(path);
    if (!fields)
        return false;
    // Items are appended; whatever the list held before stays in front of them.
    list->addItems(*fields);
    return true;
}

bool Mod1::LoadListBox(DataListBox* list, const QString& path)
{
    const std::optional<QStringList> fields = loadFields(path);
    if (!fields)
        return false;
    // The data list takes the fields in one appendLines call, as appendRosterEntries does.
    list->appendLines(*fields);
    return true;
}

bool Mod1::LoadComboBox(QComboBox* combo, const QString& path)
{
    const std::optional<QStringList> fields = loadFields(path);
    if (!fields)
        return false;
    // Adding the first items would select one and show it; the edit text stays as it was.
    const QString editText = combo->currentText();
    const int selected = combo->currentIndex();
    appendComboItems(combo, *fields);
    // The index is restored before the text, since setting an index on an editable box replaces
    // its edit text; an index of -1 leaves no item selected.
    combo->setCurrentIndex(selected);
    combo->setEditText(editText);
    return true;
}

bool Mod1::BlankFile(const QString& path)
{
    // A blank file is written as two spaces and CR LF, not as zero bytes.
    return writeText(path, QStringLiteral("  \r\n"));
}

bool Mod1::LoadTextBox(QPlainTextEdit* textBox, const QString& path)
{
    const std::optional<QString> text = readText(path);
    if (!text)
        return false;
    setTextBoxText(textBox, textBoxTextFromFile(*text));
    return true;
}

bool Mod1::SaveTextBox(const QPlainTextEdit* textBox, const QString& path)
{
    return writeText(path, fileTextFromTextBox(textBoxText(textBox)));
}

QString textBoxText(const QPlainTextEdit* textBox)
{
    // Raw text keeps Unicode paragraph and line separators. Each becomes "\n", then every "\n"
    // becomes CR LF, so "a", paragraph separator, "b" is saved as "a\r\nb".
    QString text = textBox->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void setTextBoxText(QPlainTextEdit* textBox, const QString& text)
{
    QString shown = text;
    // Only CR LF pairs collapse to "\n"; a lone CR stays in the shown text.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    textBox->setPlainText(shown);
}

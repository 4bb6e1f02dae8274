#pragma once

#include "settings/ListFile.h"
#include "settings/ProfileDocument.h"

#include <QString>
#include <QStringList>

#include <optional>

class DataListBox;
class MessageService;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QWidget;

// The settings and file procedures every window reaches its files through. Each call opens its
// one file, does its work and is done with it; nothing is kept between calls. Paths are
// composed paths (see platform/FileSystemPath.h).

// Reads one key of a settings file afresh: the stored value, trimmed and unquoted, or the
// default when the file, the section or the key is missing.
QString ReadINI(const QString& section, const QString& key, const QString& defaultValue, const QString& path);

// Writes one key in place, keeping every other line of the file. A failed write is ignored.
void WriteINI(const QString& section, const QString& key, const QString& value, const QString& path);

// Writes several keys of one section in a single rewrite of the file, with the same result as
// writing them one by one in order. A failed write is ignored.
void WriteINIBatch(const QString& section, const ProfileWrites& writes, const QString& path);

// Cuts text at the first separator (case counts): returns the part before it and leaves the
// part after it in text. Without a separator returns the whole text and empties text.
QString NextToken(QString& text, const QString& separator);

// The list and text box procedures. Failures are shown to the user ("File Not Found" on
// reading, "There has been a error!" on writing, titled "Error") and the procedure ends; the
// result says whether it succeeded. A failed write leaves the file as it was.
class Mod1 {
public:
    Mod1(MessageService& messages, QWidget* messageParent);

    bool SaveListBox(const QListWidget* list, const QString& path, FieldQuoting quoting = FieldQuoting::AsIs);
    bool SaveListBox(const DataListBox* list, const QString& path, FieldQuoting quoting = FieldQuoting::AsIs);
    // Appends the file's fields to the list; a list of lines takes them all in one step.
    bool LoadListBox(QListWidget* list, const QString& path);
    bool LoadListBox(DataListBox* list, const QString& path);
    bool LoadComboBox(QComboBox* combo, const QString& path);
    bool BlankFile(const QString& path);
    bool LoadTextBox(QPlainTextEdit* textBox, const QString& path);
    bool SaveTextBox(const QPlainTextEdit* textBox, const QString& path);

    // The same procedures over plain lists, for callers that keep no widget.
    bool saveLines(const QStringList& lines, const QString& path, FieldQuoting quoting = FieldQuoting::AsIs);
    std::optional<QStringList> loadFields(const QString& path);

private:
    bool writeText(const QString& path, const QString& text);
    std::optional<QString> readText(const QString& path);

    MessageService& m_messages;
    QWidget* m_messageParent;
};

// A text box keeps its lines apart with "\n"; the procedures speak CR LF.
QString textBoxText(const QPlainTextEdit* textBox);
void setTextBoxText(QPlainTextEdit* textBox, const QString& text);

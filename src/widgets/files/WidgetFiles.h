#pragma once

#include "logic/files/ListFile.h"
#include "logic/files/TextFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DataListBox;
class MessageService;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QWidget;

// Moves the list and text files into and out of the controls that show them, and plain lists to
// and from files. Each call opens its one file, does its work and is done with it. Failures are
// shown to the user ("File Not Found" on reading, "There has been a error!" on writing, titled
// "Error", with the file's full path and the system's reason under the message) and the call
// ends; the result says whether it succeeded. A failed write leaves the file as it was. Paths
// are composed paths (see FileSystemPath.h).
class WidgetFiles {
public:
    WidgetFiles(MessageService& messages, QWidget* messageParent);

    // One line per entry, each ended by CR LF.
    bool saveList(const QListWidget* list, const QString& path, FieldQuoting quoting = FieldQuoting::AsIs);
    bool saveList(const DataListBox* list, const QString& path, FieldQuoting quoting = FieldQuoting::AsIs);
    // Appends the file's fields to the list; a list of lines takes them all in one step.
    bool loadList(QListWidget* list, const QString& path);
    bool loadList(DataListBox* list, const QString& path);
    // Appends the file's fields to the box's choices; the text shown stays as it was.
    bool loadChoices(QComboBox* box, const QString& path);
    // Fills the box with the file's lines; the file's text, or nothing when it cannot be read.
    std::optional<QString> loadTextBox(QPlainTextEdit* textBox, const QString& path);
    // Saves the box's lines, each ended by CR LF. Given the text of the file the box was filled
    // from, a box that still shows a file of one empty line saves that line (see fileTextToSave).
    bool saveTextBox(const QPlainTextEdit* textBox, const QString& path, const QString& loadedFileText = QString());

    // Whether a write made elsewhere, such as a settings save, went through; when it did not, its
    // failure is shown as the failures of the writes here are.
    bool checkWritten(const std::optional<FileFailure>& failure);

    // The same over plain lists, for callers that keep no control.
    bool saveLines(const QStringList& lines, const QString& path, FieldQuoting quoting = FieldQuoting::AsIs);
    std::optional<QStringList> loadFields(const QString& path);

private:
    // Reads the file's fields and hands them to append; false, after the message, when it cannot.
    bool appendFields(const QString& path, const std::function<void(const QStringList&)>& append);
    bool writeText(const QString& path, const QString& text);
    std::optional<QString> readText(const QString& path);

    MessageService& m_messages;
    QWidget* m_messageParent;
};

// A text box keeps its lines apart with "\n"; the files speak CR LF.
QString textBoxText(const QPlainTextEdit* textBox);
void setTextBoxText(QPlainTextEdit* textBox, const QString& text);

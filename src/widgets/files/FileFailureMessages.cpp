/*
 * Builds the error boxes for failed file reads and writes, with the path, the reason and any note
 * each on its own detail line.
 */
#include "widgets/files/FileFailureMessages.h"

#include "logic/files/MissingFileNotes.h"

namespace {
Message fileFailureMessage(const QString& text, const FileFailure& failure, const QString& note = QString())
{
    QString details = failure.path + QLatin1Char('\n') + failure.reason;
    if (!note.isEmpty())
        details += QLatin1Char('\n') + note;
    return {text, QStringLiteral("Error"), MessageIcon::None, MessageButtons::Ok, details};
}
} // namespace

Message readFailureMessage(const FileFailure& failure)
{
    // The note on what a file is appears only when the file is missing, not when it exists but
    // cannot be read.
    return fileFailureMessage(QStringLiteral("File Not Found"), failure,
                              failure.missing ? missingFileNote(failure.path) : QString());
}

Message writeFailureMessage(const FileFailure& failure)
{
    return fileFailureMessage(QStringLiteral("There has been a error!"), failure);
}

bool showWriteFailure(MessageService& messages, QWidget* parent, const std::optional<FileFailure>& failure)
{
    if (failure)
        messages.show(parent, writeFailureMessage(*failure));
    // True means the write failed; WidgetFiles::checkWritten negates it into success.
    return failure.has_value();
}

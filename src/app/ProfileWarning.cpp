/*
 * Warns once at start-up when profileWriteFailure reports that the profile cannot be written,
 * naming the profile folder, the failing path, the system's reason and two ways on.
 */
#include "app/ProfileWarning.h"

#include "logic/files/FileSystemPath.h"
#include "logic/profile/ProfileFiles.h"
#include "logic/program/AppTitles.h"
#include "widgets/services/MessageService.h"

void warnWhenProfileCannotBeSaved(MessageService& messages, const QString& settingsFile)
{
    const std::optional<FileFailure> failure = profileWriteFailure(settingsFile);
    if (!failure)
        return;
    const QString waysOn = QStringLiteral(
        "To keep them, move the program's folder to a place where you may write, such as your home folder, or "
        "start the program with --settings FILE, naming a settings file in a folder of your own.");
    const QString folder = systemPath(profileFolder(settingsFile));
    // The message has no parent window, a warning icon and only an Ok button; its detail text puts
    // the path, the reason and the advice on separate lines.
    messages.show(nullptr, {QStringLiteral("Your settings and roster cannot be saved in %1: what you change will be "
                                           "lost when the program closes.")
                                .arg(folder),
                            QString::fromLatin1(AppTitles::Application), MessageIcon::Warning, MessageButtons::Ok,
                            failure->path + QLatin1Char('\n') + failure->reason + QLatin1Char('\n') + waysOn});
}

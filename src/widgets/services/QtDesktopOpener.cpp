#include "widgets/services/QtDesktopOpener.h"

#include "logic/files/FileSystemPath.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
bool isAddress(const QString& target)
{
    return target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}
} // namespace

void QtDesktopOpener::open(QWidget*, const QString& fileOrAddress, const QString& folder)
{
    const bool address = isAddress(fileOrAddress);
    const QString target = address ? fileOrAddress : toFileSystemPath(fileInFolder(folder, fileOrAddress));
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // The free desktops open files and addresses through xdg-open, as Qt's own services do; asked
    // directly, it behaves the same on every desktop and on none.
    const QString desktopOpener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!desktopOpener.isEmpty() && QProcess::startDetached(desktopOpener, {target}))
        return;
#endif
    QDesktopServices::openUrl(address ? QUrl(target) : QUrl::fromLocalFile(target));
}

#include "widgets/services/QtDesktopOpener.h"

#include "logic/files/FileSystemPath.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
bool isAddress(const QString& target)
{
    return target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}
} // namespace

void QtDesktopOpener::open(QWidget*, const QString& fileOrAddress, const QString& folder)
{
    if (isAddress(fileOrAddress))
        QDesktopServices::openUrl(QUrl(fileOrAddress));
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(toFileSystemPath(folder + fileOrAddress)));
}

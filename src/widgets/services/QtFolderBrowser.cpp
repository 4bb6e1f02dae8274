#include "widgets/services/QtFolderBrowser.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> QtFolderBrowser::browseForFolder(QWidget* owner, const QString& title)
{
    const QString folder = QFileDialog::getExistingDirectory(owner, title, QDir::homePath());
    if (folder.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(folder);
}

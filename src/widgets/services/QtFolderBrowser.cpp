/*
 * Runs a modal Qt file dialog limited to folders and returns its first selection.
 */
#include "widgets/services/QtFolderBrowser.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> QtFolderBrowser::browseForFolder(QWidget* owner, const QString& title,
                                                        const QString& startFolder)
{
    QFileDialog dialog(owner, title, startFolder.isEmpty() ? QDir::homePath() : startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Steam keeps its games under hidden folders of the home folder.
    dialog.setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // An accepted dialog with nothing selected counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // On Windows "C:/Games" becomes "C:\Games"; elsewhere the path stays as it is.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

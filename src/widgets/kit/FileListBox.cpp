#include "widgets/kit/FileListBox.h"

#include "logic/files/FileSystemPath.h"

#include <QDir>

FileListBox::FileListBox(const QString& pattern, QWidget* parent) : QListWidget(parent), m_pattern(pattern)
{
    // Every entry is one line of text: the list measures one, not thousands, when it lays out.
    setUniformItemSizes(true);
}

bool FileListBox::setPath(const QString& composedFolder)
{
    QDir folder(toFileSystemPath(composedFolder));
    if (composedFolder.isEmpty() || !folder.exists())
        return false;
    folder.setNameFilters({m_pattern});
    folder.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList files = folder.entryList();
    m_path = composedFolder;
    setUpdatesEnabled(false);
    clear();
    addItems(files);
    setUpdatesEnabled(true);
    return true;
}

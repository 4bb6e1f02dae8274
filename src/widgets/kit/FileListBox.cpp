#include "widgets/kit/FileListBox.h"

#include "logic/files/FolderFiles.h"

FileListBox::FileListBox(const QString& pattern, QWidget* parent) : QListWidget(parent), m_pattern(pattern)
{
    // Every entry is one line of text: the list measures one, not thousands, when it lays out.
    setUniformItemSizes(true);
}

bool FileListBox::setPath(const QString& composedFolder)
{
    const std::optional<QStringList> files = filesInFolder(composedFolder, m_pattern);
    if (!files)
        return false;
    m_path = composedFolder;
    setUpdatesEnabled(false);
    clear();
    addItems(*files);
    setUpdatesEnabled(true);
    return true;
}

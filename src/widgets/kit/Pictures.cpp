/*
 * Loads a picture from a composed path's file-system form; on failure the label is emptied,
 * dropping any earlier picture.
 */
#include "widgets/kit/Pictures.h"

#include "logic/files/FileSystemPath.h"

#include <QLabel>
#include <QPixmap>

bool loadPicture(QLabel* picture, const QString& composedPath)
{
    QPixmap pixmap;
    if (!pixmap.load(toFileSystemPath(composedPath))) {
        picture->clear();
        return false;
    }
    picture->setPixmap(pixmap);
    return true;
}

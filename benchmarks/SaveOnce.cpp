/*
 * Write, read and inode helpers for the writing benchmarks. A failed write or read aborts the
 * process, so a run cannot go on measuring a file that is not there.
 */
#include "SaveOnce.h"

#include <QFile>
#include <QSaveFile>

#include <cstdlib>

#include <sys/stat.h>

void saveOnce(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // commit is attempted only after a complete write, so a short write never replaces the target.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCritical("Cannot write %s", qPrintable(path));
        std::abort();
    }
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("Cannot read %s", qPrintable(path));
        std::abort();
    }
    return file.readAll();
}

ino_t fileInode(const QString& path)
{
    struct stat info {};
    // Any stat failure, such as a missing file, gives 0, which callers read as no file.
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

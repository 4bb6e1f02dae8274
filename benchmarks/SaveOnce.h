#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The reference of the writing benchmarks: the bytes written once, through a QSaveFile.
// Aborts the run when the write fails, since a failed reference would measure nothing.
void saveOnce(const QString& path, const QByteArray& bytes);

// A file's bytes; aborts the run when it cannot be read.
QByteArray fileBytes(const QString& path);

// Which file a path names now, or 0 when there is none. A QSaveFile commit renames a new file
// over the old one, so a file rewritten through it names another inode than before, even when
// its bytes are the same.
ino_t fileInode(const QString& path);

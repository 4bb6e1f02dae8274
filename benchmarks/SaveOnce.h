#pragma once

#include <QByteArray>
#include <QString>

// The reference of the writing benchmarks: the bytes written once, through a QSaveFile.
// Aborts the run when the write fails, since a failed reference would measure nothing.
void saveOnce(const QString& path, const QByteArray& bytes);

// A file's bytes; aborts the run when it cannot be read.
QByteArray fileBytes(const QString& path);

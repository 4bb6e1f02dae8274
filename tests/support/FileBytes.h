#pragma once

#include <QByteArray>
#include <QString>

// A file under a temporary folder, written as raw bytes; and its bytes read back.
void writeBytes(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);

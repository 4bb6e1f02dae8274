#include "logic/files/TextFile.h"

#include "logic/files/FileSystemPath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

std::optional<QByteArray> readFileBytes(const QString& composedPath)
{
    QFile file(toFileSystemPath(composedPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

namespace {
std::optional<qsizetype> writableBytesForTesting;

bool isMarkedReadOnly(const QFileInfo& info)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && !(info.permissions() & anyWrite);
}
} // namespace

bool writeFileAtomically(const QString& composedPath, const QByteArray& bytes)
{
    const QString path = toFileSystemPath(composedPath);
    if (isMarkedReadOnly(QFileInfo(path)))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qsizetype writable =
        writableBytesForTesting ? std::min(*writableBytesForTesting, bytes.size()) : bytes.size();
    if (file.write(bytes.constData(), writable) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void limitWritableBytesForTesting(std::optional<qsizetype> bytes)
{
    writableBytesForTesting = bytes;
}

QString textFromFileBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray fileBytesFromText(const QString& text)
{
    return text.toLatin1();
}

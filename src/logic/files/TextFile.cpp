#include "logic/files/TextFile.h"

#include "logic/files/FileSystemPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
std::optional<qsizetype> writableBytesForTesting;

FileFailure failureOf(const QString& path, const QString& reason)
{
    return {QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason};
}

FileFailure failureOf(const QFileDevice& file)
{
    return failureOf(file.fileName(), file.errorString());
}

// The system's own words for an error number, as it reports a failed call.
QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// A file that exists and is marked read-only.
bool isMarkedReadOnly(const QFileInfo& info)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && !(info.permissions() & anyWrite);
}

// A file that exists and is marked read-only, or that this user may not write.
bool refusesWrites(const QFileInfo& info)
{
    return isMarkedReadOnly(info) || (info.exists() && !info.isWritable());
}

// Writes every byte, each write taking what room there is, until the disk takes no more;
// returns the system's reason when it does not take them all. A disk that is full part-way
// takes a short write without a word: only the next write fails, and says why.
std::optional<QString> writeAll(QSaveFile& file, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        qsizetype room = bytes.size() - written;
        if (writableBytesForTesting) {
            room = std::min(room, *writableBytesForTesting - written);
            if (room <= 0)
                return systemReason(ENOSPC);
        }
        const qint64 count = file.write(bytes.constData() + written, room);
        if (count <= 0)
            return file.errorString();
        written += count;
    }
    return std::nullopt;
}
} // namespace

FileRead readFileBytes(const QString& composedPath)
{
    QFile file(toFileSystemPath(composedPath));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        FileFailure failure = failureOf(file);
        failure.missing = !file.exists();
        return {QByteArray(), failure};
    }
    return {bytes, std::nullopt};
}

std::optional<FileFailure> writeFileAtomically(const QString& composedPath, const QByteArray& bytes)
{
    QSaveFile file(toFileSystemPath(composedPath));
    if (refusesWrites(QFileInfo(file.fileName())))
        return failureOf(file.fileName(), systemReason(EACCES));
    if (!file.open(QIODevice::WriteOnly))
        return failureOf(file);
    if (const std::optional<QString> reason = writeAll(file, bytes)) {
        file.cancelWriting();
        return failureOf(file.fileName(), *reason);
    }
    if (!file.commit())
        return failureOf(file);
    return std::nullopt;
}

std::optional<FileFailure> tryWriting(const QString& composedPath)
{
    QSaveFile trial(toFileSystemPath(composedPath));
    const QFileInfo target(trial.fileName());
    // The mark first: on Windows a save file does not even open over a file marked read-only.
    if (isMarkedReadOnly(target))
        return failureOf(trial.fileName(), systemReason(EACCES));
    const QString folder = target.absolutePath();
    if (!trial.open(QIODevice::WriteOnly))
        return failureOf(folder, trial.errorString());
    const std::optional<QString> reason = writeAll(trial, QByteArray(1, '\n'));
    trial.cancelWriting();
    if (reason)
        return failureOf(folder, *reason);
    if (refusesWrites(target))
        return failureOf(trial.fileName(), systemReason(EACCES));
    return std::nullopt;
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

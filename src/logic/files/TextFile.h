#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reads and writes of the 8-bit text files the program uses. Paths are composed
// paths (see FileSystemPath.h).

// Why a file could not be read or written: the file's full path as the system writes it
// (absolute, with its own separators) and the system's reason, such as "No such file or
// directory".
struct FileFailure {
    QString path;
    QString reason;
    // A read that failed because the file is not there.
    bool missing = false;
};

// A whole-file read: the file's bytes, or, when it cannot be opened or read, no bytes and the
// failure.
struct FileRead {
    QByteArray bytes;
    std::optional<FileFailure> failure;
};

FileRead readFileBytes(const QString& composedPath);

// Replaces the file with the bytes through a temporary file, so that a crash or a full disk
// never leaves half a file: on failure the old file stays as it was. A file marked read-only
// is refused, as the desktop refuses it, even for a user who could override the mark. Returns
// nothing when the file was written, else the failure.
[[nodiscard]] std::optional<FileFailure> writeFileAtomically(const QString& composedPath, const QByteArray& bytes);

// Whether writeFileAtomically could replace the file now: a file marked read-only is refused as
// the writer refuses it (the failure names the file); then, found by trying, a temporary file is
// made beside it, a byte written to it and the temporary file removed (a failure names the
// folder); then a file this user may not write is refused (the failure names the file). Nothing
// is left behind and the file is not touched.
[[nodiscard]] std::optional<FileFailure> tryWriting(const QString& composedPath);

// Test seam for a full disk: while a limit is set, each write stores at most that many bytes
// and fails when the file needs more, as a write to a full disk fails part-way. Only tests set
// a limit; unset, as in the program, it costs one check per write.
void limitWritableBytesForTesting(std::optional<qsizetype> bytes);

// Files hold 8-bit text; Latin-1 maps every byte to one character and back. A character that
// 8 bits cannot hold is written as "?".
QString textFromFileBytes(const QByteArray& bytes);
QByteArray fileBytesFromText(const QString& text);

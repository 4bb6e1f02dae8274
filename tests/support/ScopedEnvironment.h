#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// An environment variable set for as long as the object lives, then put back as it was: set to
// its old value, or unset again when it was unset.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    QByteArray m_oldValue;
    bool m_wasSet;
};

// The PATH narrowed to one temporary folder of stand-ins for as long as it lives; the stand-ins'
// shell scripts find "mv" there too. TERMINAL is unset meanwhile.
class NarrowedPath {
public:
    NarrowedPath();

    QString folder() const { return m_bin.path(); }
    QString bin(const QString& name) const { return m_bin.filePath(name); }

private:
    QTemporaryDir m_bin;
    ScopedVariable m_path;
    ScopedVariable m_terminal;
};

// A fresh, empty home folder for as long as it lives: HOME names it, so the program looks for
// the user's files there.
class TemporaryHome {
public:
    TemporaryHome();

    QString path() const { return m_home.path(); }
    // A folder under the home folder, made with its parents; its path without a trailing
    // separator.
    QString makeFolder(const QString& relative) const;

private:
    QTemporaryDir m_home;
    ScopedVariable m_variable;
};

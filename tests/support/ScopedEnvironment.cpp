/*
 * Provides environment overrides that undo themselves. ScopedVariable saves a variable's value,
 * and whether it was set, before changing it, and restores both on destruction. NarrowedPath and
 * TemporaryHome each point a variable at a temporary folder they own.
 */
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

// A null value unsets the variable, while an empty but non-null one sets it to the empty string.
ScopedVariable::ScopedVariable(const char* name, const QByteArray& value)
    : m_name(name), m_oldValue(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

ScopedVariable::~ScopedVariable()
{
    if (m_wasSet)
        qputenv(m_name, m_oldValue);
    else
        qunsetenv(m_name);
}

// m_bin is declared before m_path, so the folder exists when PATH is pointed at it. TERMINAL is
// given a null array and is therefore unset.
NarrowedPath::NarrowedPath() : m_path("PATH", QFile::encodeName(m_bin.path())), m_terminal("TERMINAL", QByteArray())
{
    // The path is narrowed already, so "mv" is looked for where the old PATH had it.
    const QString mv =
        QStandardPaths::findExecutable(QStringLiteral("mv"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    QVERIFY(!mv.isEmpty());
    QVERIFY(QFile::link(mv, bin(QStringLiteral("mv"))));
}

// Destruction runs in reverse, so HOME is restored before the temporary home is removed.
TemporaryHome::TemporaryHome() : m_variable("HOME", QFile::encodeName(m_home.path())) {}

QString TemporaryHome::makeFolder(const QString& relative) const
{
    // cleanPath drops doubled and trailing separators: for example, relative "a//b/" gives the
    // home path followed by "/a/b".
    const QString folder = QDir::cleanPath(path() + QLatin1Char('/') + relative);
    if (!QDir().mkpath(folder))
        qFatal("cannot make the folder %s", qPrintable(folder));
    return folder;
}

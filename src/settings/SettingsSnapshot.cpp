/*
 * Keeps one read of the settings file as text and answers each lookup from that copy; a file that
 * cannot be read leaves the text empty.
 */
#include "settings/SettingsSnapshot.h"

#include "platform/TextFile.h"
#include "settings/ProfileDocument.h"

SettingsSnapshot::SettingsSnapshot(const QString& path)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (bytes)
        m_text = textFromFileBytes(*bytes);
}

QString SettingsSnapshot::read(const QString& section, const QString& key, const QString& defaultValue) const
{
    return ProfileDocument::lookup(m_text, section, key, defaultValue);
}

/*
 * Holds the file's text, read once at construction and left empty when the read fails. Answers
 * every lookup from that text through ProfileDocument, so later changes to the file are not seen.
 */
#include "logic/settings/SettingsSnapshot.h"

#include "logic/files/TextFile.h"
#include "logic/settings/ProfileDocument.h"

SettingsSnapshot::SettingsSnapshot(const QString& path)
{
    const FileRead file = readFileBytes(path);
    if (!file.failure)
        m_text = textFromFileBytes(file.bytes);
}

QString SettingsSnapshot::read(const QString& section, const QString& key, const QString& defaultValue) const
{
    return ProfileDocument::lookup(m_text, section, key, defaultValue);
}

std::optional<QString> SettingsSnapshot::find(const QString& section, const QString& key) const
{
    return ProfileDocument::find(m_text, section, key);
}

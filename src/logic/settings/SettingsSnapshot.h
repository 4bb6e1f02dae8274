#pragma once

#include <QString>

#include <optional>

// One reading of a settings file. A sweep over many keys that nothing writes in between reads
// the file once through a snapshot and finds each key in it: every value is the one
// readProfileValue reads at the moment the snapshot is taken. A missing or unreadable file reads
// as empty.
class SettingsSnapshot {
public:
    explicit SettingsSnapshot(const QString& path);

    QString read(const QString& section, const QString& key, const QString& defaultValue) const;
    // The stored value, or nothing when the key is missing.
    std::optional<QString> find(const QString& section, const QString& key) const;
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

#pragma once

#include <QList>
#include <QString>

#include <optional>

// The text of a settings file in the classic profile format: "[section]" headers and
// "key=value" lines, section and key names matched without regard to case.
//
// Reading: lines end at any run of CR and LF and are trimmed of blanks; ";" starts a comment;
// only the first section of a name is searched and the first matching key in it wins; a value
// is trimmed and loses one pair of enclosing double or single quotes, and is cut to 2047
// characters. A missing file, section or key gives the default without its trailing spaces.
//
// Writing keeps every other line byte for byte: an existing key gets its new value in place,
// a new key goes right after the last key line of its section, a new section is appended at
// the end of the file. New lines end in CR LF.
class ProfileDocument {
public:
    static constexpr qsizetype MaximumValueLength = 2047;

    explicit ProfileDocument(const QString& fileText = QString());

    static QString lookup(const QString& fileText, const QString& section, const QString& key,
                          const QString& defaultValue);
    // The stored value, or nothing when the section or the key is missing.
    static std::optional<QString> find(const QString& fileText, const QString& section, const QString& key);

    void setValue(const QString& section, const QString& key, const QString& value);
    QString text() const;

private:
    struct Line {
        QString content;    // without its line end
        QString terminator; // "\r\n", "\n", "\r" or empty for a last line without one
    };

    qsizetype findSection(const QString& section) const;
    void appendLine(const QString& content);

    QList<Line> m_lines;
};

// One key to write: the section and key names as the writer spells them, and the value.
struct ProfileWrite {
    QString section;
    QString key;
    QString value;
};
// A batch of keys written together in one rewrite of the file, in order.
using ProfileWrites = QList<ProfileWrite>;

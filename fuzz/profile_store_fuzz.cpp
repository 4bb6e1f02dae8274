// Writing one key into any settings file: the key then reads back as the value, trimmed and
// unquoted; every other key reads as before; and no other line of the file changes.
#include "FuzzInput.h"
#include "logic/settings/ProfileDocument.h"

#include <QList>
#include <QPair>

#include <cstdio>
#include <cstdlib>

namespace {
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only spaces and tabs are trimmed, not every whitespace character; " \ta b\t" gives "a b", and a
// text of blanks alone gives an empty text because begin meets end.
QString trimmedBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString expectedReading(const QString& written)
{
    // The reading keeps the value trimmed, drops one pair of matching outer quotes and cuts it to
    // the maximum length; "  'x y' " reads as "x y", while "'a\"" and a lone quote stay as they
    // are.
    QString value = trimmedBlanks(written);
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(ProfileDocument::MaximumValueLength);
}

bool hasLineEnd(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// A name a caller could pass: one line, not empty once trimmed, and not starting a comment.
bool usableName(const QString& name, const QString& forbidden)
{
    const QString trimmed = trimmedBlanks(name);
    // A name is refused when it is blank once trimmed, spans lines, or its trimmed form starts
    // with ';' or '['.
    if (trimmed.isEmpty() || hasLineEnd(name) || trimmed.front() == QLatin1Char(';') ||
        trimmed.front() == QLatin1Char('['))
        return false;
    // The forbidden characters (']' for a section, '=' for a key) are looked for anywhere in the
    // untrimmed name.
    for (const QChar c : forbidden) {
        if (name.contains(c))
            return false;
    }
    return true;
}

// Every section and key name the file holds, as (section, key).
QList<QPair<QString, QString>> keysOf(const QString& text)
{
    QList<QPair<QString, QString>> keys;
    QString section;
    bool inSection = false;
    // Both '\r' and '\n' end a line here, so "\r\n" yields an empty line between them; it holds no
    // '=' and adds no key.
    for (const QString& raw : QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'))) {
        const QString line = trimmedBlanks(raw);
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // A header with no closing ']' takes the rest of the line as the section name.
            section = trimmedBlanks(close < 0 ? line.mid(1) : line.mid(1, close - 1));
            inSection = true;
        } else if (inSection && !line.startsWith(QLatin1Char(';')) && line.contains(QLatin1Char('='))) {
            // The key is the trimmed text before the first '='. Lines before any header, and
            // comment lines starting with ';', add no key.
            const QString key = trimmedBlanks(line.left(line.indexOf(QLatin1Char('='))));
            if (!key.isEmpty())
                keys.append({section, key});
        }
    }
    return keys;
}

QStringList linesOf(const QString& text)
{
    // "\r\n" is turned into one line end before any lone '\r', so the line counts of before and
    // after can be compared.
    return QString(text)
        .replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'))
        .split(QLatin1Char('\n'));
}

// The lines of after, less the ones the write may touch, equal the lines of before.
bool onlyTheWrittenLineChanged(const QStringList& before, const QStringList& after, const QString& key)
{
    QStringList kept;
    for (const QString& line : after) {
        const QString trimmed = trimmedBlanks(line);
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        // Any line whose name before '=' matches the key, ignoring case and in any section, is
        // left out on both sides, as are headers and blank lines, because the write may add or
        // replace them.
        const bool keyLine =
            equals >= 0 && trimmedBlanks(trimmed.left(equals)).compare(trimmedBlanks(key), Qt::CaseInsensitive) == 0;
        if (!keyLine && !trimmed.startsWith(QLatin1Char('[')) && !trimmed.isEmpty())
            kept.append(line);
    }
    QStringList original;
    for (const QString& line : before) {
        const QString trimmed = trimmedBlanks(line);
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        const bool keyLine =
            equals >= 0 && trimmedBlanks(trimmed.left(equals)).compare(trimmedBlanks(key), Qt::CaseInsensitive) == 0;
        if (!keyLine && !trimmed.startsWith(QLatin1Char('[')) && !trimmed.isEmpty())
            original.append(line);
    }
    // Apart from those lines the file must be unchanged, and the write may add at most three lines
    // and remove none.
    return kept == original && after.size() - before.size() <= 3 && after.size() >= before.size();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QString section = input.nextText();
    const QString key = input.nextText();
    const QString value = input.nextText();
    const QString file = input.rest();
    // Inputs a caller could not pass end the run at once; returning 0 counts as a passing run, not
    // a failure.
    if (!usableName(section, QStringLiteral("]")) || !usableName(key, QStringLiteral("=")) || hasLineEnd(value))
        return 0;

    ProfileDocument document(file);
    document.setValue(section, key, value);
    const QString written = document.text();

    // The default "default" cannot hide a failed write: an empty written value must read back as
    // an empty text.
    FUZZ_CHECK(ProfileDocument::lookup(written, section, key, QStringLiteral("default")) == expectedReading(value));
    // Each key of the original file other than the written one (compared trimmed, ignoring case)
    // must look up the same before and after; a key the write dropped would read as "missing" on
    // one side only.
    for (const auto& [otherSection, otherKey] : keysOf(file)) {
        if (otherSection.compare(trimmedBlanks(section), Qt::CaseInsensitive) == 0 &&
            otherKey.compare(trimmedBlanks(key), Qt::CaseInsensitive) == 0)
            continue;
        FUZZ_CHECK(ProfileDocument::lookup(written, otherSection, otherKey, QStringLiteral("missing")) ==
                   ProfileDocument::lookup(file, otherSection, otherKey, QStringLiteral("missing")));
    }
    FUZZ_CHECK(onlyTheWrittenLineChanged(linesOf(file), linesOf(written), key));
    return 0;
}

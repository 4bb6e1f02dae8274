#include "logic/settings/ProfileDocument.h"

#include "logic/text/TextHelpers.h"

#include <algorithm>

namespace {
const QLatin1String CrLf("\r\n");

// Whether the line may be a section header: the cheap test that lets a search pass over the
// many lines that cannot matter to it without parsing them.
bool mayStartSection(QStringView rawLine)
{
    return withoutLeadingBlanks(rawLine).startsWith(QLatin1Char('['));
}

QString trimTrailingSpaces(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What one trimmed line of the file is.
struct ParsedLine {
    enum Kind { Blank, Comment, Section, Key, Other } kind = Blank;
    QStringView name;  // section or key name
    QStringView value; // key value, trimmed
};

ParsedLine parseLine(QStringView rawLine)
{
    const QStringView line = trimBlanks(rawLine);
    if (line.isEmpty())
        return {};
    if (line.front() == QLatin1Char(';'))
        return {ParsedLine::Comment, {}, {}};
    if (line.front() == QLatin1Char('[')) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        const QStringView name = close < 0 ? line.mid(1) : line.mid(1, close - 1);
        return {ParsedLine::Section, trimBlanks(name), {}};
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {ParsedLine::Other, {}, {}};
    return {ParsedLine::Key, trimBlanks(line.left(equals)), trimBlanks(line.mid(equals + 1))};
}

QString unquoted(QStringView value)
{
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(ProfileDocument::MaximumValueLength).toString();
}

// The ends of a text's lines, found with the library's search for CR and for LF, each searched
// again only once it is passed. A loop of our own over every character made a file of ten
// megabytes take over a minute to read key by key in the unoptimised, sanitised test build.
class LineEnds {
public:
    explicit LineEnds(QStringView text) : m_text(text) {}

    // The position of the first CR or LF at or after from, or the text's length.
    qsizetype from(qsizetype position)
    {
        m_cr = next(u'\r', m_cr, position);
        m_lf = next(u'\n', m_lf, position);
        return std::min(m_cr, m_lf);
    }

private:
    qsizetype next(char16_t character, qsizetype known, qsizetype position) const
    {
        if (known >= position)
            return known;
        const qsizetype found = m_text.indexOf(QChar(character), position);
        return found < 0 ? m_text.size() : found;
    }

    QStringView m_text;
    qsizetype m_cr = -1;
    qsizetype m_lf = -1;
};

// Calls visit(line) for every line of text, the line without its end, until visit returns false.
template <typename Visit> void forEachLine(const QString& text, Visit visit)
{
    const qsizetype length = text.size();
    LineEnds ends(text);
    qsizetype start = 0;
    while (start < length) {
        const qsizetype end = ends.from(start);
        if (!visit(QStringView(text).mid(start, end - start)))
            return;
        start = end;
        while (start < length && (text[start] == QLatin1Char('\r') || text[start] == QLatin1Char('\n')))
            ++start;
    }
}
} // namespace

ProfileDocument::ProfileDocument(const QString& fileText)
{
    const qsizetype length = fileText.size();
    LineEnds ends(fileText);
    qsizetype start = 0;
    while (start < length) {
        const qsizetype end = ends.from(start);
        qsizetype next = end;
        if (next < length && fileText[next] == QLatin1Char('\r'))
            ++next;
        if (next < length && fileText[next] == QLatin1Char('\n'))
            ++next;
        m_lines.append({fileText.mid(start, end - start), fileText.mid(end, next - end)});
        start = next;
    }
}

std::optional<QString> ProfileDocument::find(const QString& fileText, const QString& section, const QString& key)
{
    const QStringView wantedSection = trimBlanks(section);
    const QStringView wantedKey = trimBlanks(key);
    enum { Before, Inside, After } position = Before;
    std::optional<QString> found;
    forEachLine(fileText, [&](QStringView rawLine) {
        // Only a section header, or inside the section a line that starts with the key, matters.
        if (!mayStartSection(rawLine) &&
            (position != Inside || !withoutLeadingBlanks(rawLine).startsWith(wantedKey, Qt::CaseInsensitive)))
            return true;
        const ParsedLine line = parseLine(rawLine);
        if (line.kind == ParsedLine::Section) {
            if (position == Inside) {
                position = After;
                return false;
            }
            if (sameName(line.name, wantedSection))
                position = Inside;
        } else if (position == Inside && line.kind == ParsedLine::Key && sameName(line.name, wantedKey)) {
            found = unquoted(line.value);
            return false;
        }
        return true;
    });
    return found;
}

QString ProfileDocument::lookup(const QString& fileText, const QString& section, const QString& key,
                                const QString& defaultValue)
{
    return find(fileText, section, key).value_or(trimTrailingSpaces(defaultValue).left(MaximumValueLength));
}

qsizetype ProfileDocument::findSection(const QString& section) const
{
    const QStringView wanted = trimBlanks(section);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!mayStartSection(m_lines[i].content))
            continue;
        const ParsedLine line = parseLine(m_lines[i].content);
        if (line.kind == ParsedLine::Section && sameName(line.name, wanted))
            return i;
    }
    return -1;
}

void ProfileDocument::appendLine(const QString& content)
{
    if (!m_lines.isEmpty() && m_lines.back().terminator.isEmpty())
        m_lines.back().terminator = CrLf;
    m_lines.append({content, CrLf});
}

void ProfileDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString sectionName = trimBlanks(section).toString();
    const QString keyName = trimBlanks(key).toString();
    const qsizetype header = findSection(sectionName);
    if (header < 0) {
        appendLine(QLatin1Char('[') + sectionName + QLatin1Char(']'));
        appendLine(keyName + QLatin1Char('=') + value);
        return;
    }
    qsizetype lastKeyLine = header;
    for (qsizetype i = header + 1; i < m_lines.size(); ++i) {
        QString& content = m_lines[i].content;
        const ParsedLine line = parseLine(content);
        if (line.kind == ParsedLine::Section)
            break;
        if (line.kind != ParsedLine::Key)
            continue;
        if (sameName(line.name, keyName)) {
            // Keep the line up to the value as it stands; only the value changes.
            const qsizetype equals = content.indexOf(QLatin1Char('='));
            qsizetype valueStart = equals + 1;
            while (valueStart < content.size() && isBlank(content[valueStart]))
                ++valueStart;
            content = content.left(valueStart) + value;
            return;
        }
        lastKeyLine = i;
    }
    if (m_lines[lastKeyLine].terminator.isEmpty())
        m_lines[lastKeyLine].terminator = CrLf;
    m_lines.insert(lastKeyLine + 1, {keyName + QLatin1Char('=') + value, CrLf});
}

QString ProfileDocument::text() const
{
    QString result;
    qsizetype size = 0;
    for (const Line& line : m_lines)
        size += line.content.size() + line.terminator.size();
    result.reserve(size);
    for (const Line& line : m_lines) {
        result += line.content;
        result += line.terminator;
    }
    return result;
}

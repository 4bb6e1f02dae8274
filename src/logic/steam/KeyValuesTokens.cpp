/*
 * Tokenizes by keeping one position into the viewed text. next skips blanks and comments; then a
 * brace is a token of its own, a quote starts quoted and anything else unquoted, each leaving the
 * position just past its token. The text is viewed, not copied, so it must outlive the tokenizer.
 */
#include "logic/steam/KeyValuesTokens.h"

namespace {
// The blanks of the C library's isspace: what Steam's own reader skips between tokens.
bool isBlankOrLineEnd(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

bool endsUnquotedToken(QChar c)
{
    return isBlankOrLineEnd(c) || c == u'"' || c == u'{' || c == u'}';
}
} // namespace

KeyValuesTokens::KeyValuesTokens(QStringView text) : m_text(text) {}

std::optional<KeyValuesToken> KeyValuesTokens::next()
{
    skipBlanksAndComments();
    if (m_position >= m_text.size())
        return std::nullopt;
    const QChar c = m_text[m_position];
    if (c == u'{' || c == u'}') {
        ++m_position;
        return KeyValuesToken{c == u'{' ? KeyValuesToken::Kind::OpenBlock : KeyValuesToken::Kind::CloseBlock, {}};
    }
    if (c == u'"')
        return quoted();
    return unquoted();
}

void KeyValuesTokens::skipBlanksAndComments()
{
    while (m_position < m_text.size()) {
        if (isBlankOrLineEnd(m_text[m_position])) {
            ++m_position;
        } else if (m_text.sliced(m_position).startsWith(u"//")) {
            const qsizetype lineEnd = m_text.indexOf(u'\n', m_position);
            // A comment on a last line with no line end runs to the end of the text.
            m_position = lineEnd < 0 ? m_text.size() : lineEnd + 1;
        } else {
            return;
        }
    }
}

std::optional<KeyValuesToken> KeyValuesTokens::quoted()
{
    QString text;
    qsizetype position = m_position + 1;
    while (position < m_text.size()) {
        const QChar c = m_text[position];
        if (c == u'"') {
            m_position = position + 1;
            return KeyValuesToken{KeyValuesToken::Kind::Text, text};
        }
        // Only a backslash before another backslash or a quote is an escape; for example, the text
        // "a\"b" gives a"b, and a backslash as the last character is kept.
        const bool escape = c == u'\\' && position + 1 < m_text.size() &&
                            (m_text[position + 1] == u'\\' || m_text[position + 1] == u'"');
        if (escape)
            ++position;
        text.append(m_text[position]);
        ++position;
    }
    // With no closing quote the position moves to the end, so every later call returns nothing
    // too.
    m_position = m_text.size();
    return std::nullopt;
}

KeyValuesToken KeyValuesTokens::unquoted()
{
    const qsizetype start = m_position;
    // next calls this only on a character that ends no token, so the token always holds at least
    // one character.
    while (m_position < m_text.size() && !endsUnquotedToken(m_text[m_position]))
        ++m_position;
    return KeyValuesToken{KeyValuesToken::Kind::Text, m_text.sliced(start, m_position - start).toString()};
}

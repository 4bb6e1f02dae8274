#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// One token of Steam's KeyValues text: a key or value, or a brace that opens or closes a block.
struct KeyValuesToken {
    enum class Kind { Text, OpenBlock, CloseBlock };
    Kind kind = Kind::Text;
    QString text; // the key or value, escapes undone; empty for a brace
};

// Cuts KeyValues text into tokens, one at a time. Between tokens, blanks, line ends and "//"
// comments (to the end of the line) are skipped. A quoted token runs to the next unescaped
// double quote, line ends included; in it "\\" stands for a backslash and "\"" for a quote, and
// any other backslash is kept as written, as in a hand-edited "C:\Games". An unquoted token runs
// to the next blank, line end, quote or brace and keeps every character. A quote that is never
// closed ends the text: a value cut short by a truncated file is not read.
class KeyValuesTokens {
public:
    explicit KeyValuesTokens(QStringView text);

    // The next token, or nothing at the end of the text.
    std::optional<KeyValuesToken> next();

private:
    void skipBlanksAndComments();
    std::optional<KeyValuesToken> quoted();
    KeyValuesToken unquoted();

    QStringView m_text;
    qsizetype m_position = 0;
};

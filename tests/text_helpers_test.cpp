/*
 * Table-driven tests of takeToken and trimBlanks: each _data function lists named rows of input
 * and expected output, and the matching test fetches one row at a time and compares.
 */
#include "logic/text/TextHelpers.h"

#include <QtTest>

class TextHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void takeToken_data();
    void takeToken();
    void trimBlanks_data();
    void trimBlanks();
};

void TextHelpersTest::takeToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("rest");
    QTest::newRow("no separator") << "anzio"
                                  << "anzio"
                                  << "";
    QTest::newRow("one separator") << "anzio.bsp"
                                   << "anzio"
                                   << "bsp";
    QTest::newRow("two separators") << "anzio.beta.bsp"
                                    << "anzio"
                                    << "beta.bsp";
    QTest::newRow("leading separator") << ".bsp"
                                       << ""
                                       << "bsp";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TextHelpersTest::takeToken()
{
    QFETCH(QString, text);
    QFETCH(QString, token);
    QFETCH(QString, rest);
    // takeToken returns the text before the first separator and leaves what follows in its
    // argument, so both are checked; "anzio.beta.bsp" gives "anzio" and leaves "beta.bsp", and
    // text with no separator becomes the whole token with nothing left.
    QCOMPARE(::takeToken(text, "."), token);
    QCOMPARE(text, rest);
}

void TextHelpersTest::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only blanks") << " \t "
                                 << "";
    QTest::newRow("spaces and tabs at both ends") << "\t 16 \t"
                                                  << "16";
    QTest::newRow("blanks inside kept") << " a b "
                                        << "a b";
    // Only spaces and tabs count as blanks: CR and LF at either end survive the trim unchanged.
    QTest::newRow("line ends are no blanks") << "\r\n16\n"
                                             << "\r\n16\n";
}

void TextHelpersTest::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(::trimBlanks(text).toString(), trimmed);
}

// No application object is made; the rows exercise only the two text helpers.
QTEST_APPLESS_MAIN(TextHelpersTest)
#include "text_helpers_test.moc"

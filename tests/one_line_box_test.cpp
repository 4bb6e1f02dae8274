#include "support/LoaderFixture.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/window/MainWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

// A line break pasted into a one-line box would reach the settings file as a line of its own,
// where it could even pass for another key. The box joins the lines instead.
class OneLineBoxTest : public QObject {
    Q_OBJECT

private slots:
    void pastedLineBreaksJoinTheLines_data();
    void pastedLineBreaksJoinTheLines();
    void everyOneLineBoxOfTheWindowStaysOnOneLine();
};

namespace {
void paste(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
} // namespace

void OneLineBoxTest::pastedLineBreaksJoinTheLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<int>("joinedCursor");

    QTest::newRow("lines of commands") << "" << 0 << "+sv_a 1\r\n+sv_b 2"
                                       << "+sv_a 1 +sv_b 2" << 15;
    QTest::newRow("a run of line ends is one blank") << "" << 0 << "a\r\n\r\n\nb"
                                                     << "a b" << 3;
    QTest::newRow("lone CR") << "" << 0 << "a\rb"
                             << "a b" << 3;
    QTest::newRow("line and paragraph separators") << "" << 0 << "a\u2028b\u2029c"
                                                   << "a b c" << 5;
    QTest::newRow("a path's line end dropped") << "C:\\Games" << 8 << "\\Half-Life\r\n"
                                               << "C:\\Games\\Half-Life" << 18;
    QTest::newRow("a line end at the start dropped") << "hl.exe" << 0 << "\n"
                                                     << "hl.exe" << 0;
    QTest::newRow("pasted before the text") << "-nomaster" << 0 << "-heapsize 256000\n"
                                            << "-heapsize 256000 -nomaster" << 17;
    QTest::newRow("blanks and tabs kept") << "x" << 1 << " a\tb "
                                          << "x a\tb " << 6;
}

void OneLineBoxTest::pastedLineBreaksJoinTheLines()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, joined);
    QFETCH(int, joinedCursor);
    QWidget parent;
    QLineEdit* box = makeOneLineBox("txtcommands", &parent);
    box->setText(text);
    box->setCursorPosition(cursor);

    paste(box, pasted);

    QCOMPARE(box->text(), joined);
    QCOMPARE(box->cursorPosition(), joinedCursor);
}

// The text boxes of the panels, the editable lists and the dialogs' boxes alike.
void OneLineBoxTest::everyOneLineBoxOfTheWindowStaysOnOneLine()
{
    LoaderFixture loader;
    loader.writeGameFolder();
    loader.writeSettings({{"term", "1"}, {"AppPath", loader.gameFolder()}, {"AppName", "hl.exe"}});
    MainWindow& window = loader.startWindow();
    const QList<QLineEdit*> boxes = window.findChildren<QLineEdit*>();
    QVERIFY(!boxes.isEmpty());

    for (QLineEdit* box : boxes) {
        if (!box->isEnabled())
            continue; // no user can paste into it now
        const QString name = box->objectName().isEmpty() ? box->parent()->objectName() : box->objectName();
        box->selectAll();
        paste(box, QStringLiteral("1\r\n2"));
        // A box that holds fewer characters keeps those that fit.
        QVERIFY2(box->text() == QStringLiteral("1 2").left(box->maxLength()),
                 qPrintable(name + QStringLiteral(": ") + box->text()));
    }
}

QTEST_MAIN(OneLineBoxTest)
#include "one_line_box_test.moc"

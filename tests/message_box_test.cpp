// The desktop's message box, shown for real: what a Message asks for is what the user sees.
#include "support/ModalDialogs.h"
#include "widgets/services/QtMessageService.h"

#include <QMessageBox>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {
// What the box held while it was shown, copied out inside the hook so the checks can run after
// show has returned.
struct ShownBox {
    QString text;
    QString informativeText;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};
} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void detailsShowUnderTheText_data();
    void detailsShowUnderTheText();
};

void MessageBoxTest::detailsShowUnderTheText_data()
{
    QTest::addColumn<QString>("details");
    // One row is a path with its reason on a second line, one is a path holding tag-like text that
    // must not be read as markup, and one has no details at all.
    QTest::newRow("a file that failed") << "/home/player/game/dod/readme.txt\nNo such file or directory";
    QTest::newRow("a path that looks like markup") << "/home/<b>player</b>/readme.txt\nPermission denied";
    QTest::newRow("no details") << "";
}

void MessageBoxTest::detailsShowUnderTheText()
{
    QFETCH(QString, details);
    QtMessageService messages;
    ShownBox shown;
    // The hook is set before show because show blocks until the box closes. It records the box and
    // clicks Ok, and handled tells afterwards whether it ran at all.
    const auto handled = whenModalShown([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shown = {box->text(), box->informativeText(), box->windowTitle(), box->icon(), box->standardButtons()};
        // Without this click the modal box would wait for a user and the test would never go on.
        box->button(QMessageBox::Ok)->click();
    });

    const MessageAnswer answer =
        messages.show(nullptr, {"File Not Found", "Error", MessageIcon::None, MessageButtons::Ok, details});

    QVERIFY(*handled);
    QCOMPARE(answer, MessageAnswer::Ok);
    QCOMPARE(shown.text, QStringLiteral("File Not Found"));
    // What the box shows, read as it draws it: markup in a path is shown as typed.
    const QString shownDetails = Qt::mightBeRichText(shown.informativeText)
                                     ? QTextDocumentFragment::fromHtml(shown.informativeText).toPlainText()
                                     : shown.informativeText;
    // Comparing what is drawn, not the raw property, lets the box hold the details as plain or
    // rich text, as long as the visible characters equal the details.
    QCOMPARE(shownDetails, details);
    QCOMPARE(shown.title, QStringLiteral("Error"));
    QCOMPARE(shown.icon, QMessageBox::NoIcon);
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"

/*
 * Opens AboutBox with a program folder and a fake desktop service, then clicks each clickable
 * label found by object name. Each click must produce exactly one open request with the expected
 * target and folder, and the dialog must stay open. The site links open with the program folder,
 * the mail link with the drive root.
 */
#include "logic/program/WebAddresses.h"
#include "support/FakeServices.h"
#include "widgets/dialogs/AboutBox.h"
#include "widgets/kit/ClickableLabel.h"

#include <QLabel>
#include <QtTest>

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void linksOpenThroughTheDesktop_data();
    void linksOpenThroughTheDesktop();
};

void AboutTest::linksOpenThroughTheDesktop_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("folder");

    const QString programFolder = QStringLiteral("C:\\Program Files\\Rudeve");
    QTest::newRow("bot site") << "Label2" << WebAddresses::BotSiteCaption << WebAddresses::BotSite << programFolder;
    QTest::newRow("mod site") << "lblDisclaimer" << WebAddresses::GameSiteCaption << WebAddresses::GameSite
                              << programFolder;
    QTest::newRow("mail") << "Label5" << WebAddresses::AuthorName << WebAddresses::AuthorMail << "C:\\";
}

void AboutTest::linksOpenThroughTheDesktop()
{
    QFETCH(QString, link);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    QFETCH(QString, folder);

    FakeServices fakes;
    // The folder given here is the one the site rows expect back in their open request.
    AboutBox about(QStringLiteral("C:\\Program Files\\Rudeve"), fakes.desktop);
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("Rirezede Rudeve v1.2"));

    // Labels are looked up by object name, so renaming one in the dialog makes this lookup fail.
    auto* label = about.findChild<ClickableLabel*>(link);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QTest::mouseClick(label, Qt::LeftButton);

    // The whole request list is compared, so a click that opens twice or uses another folder
    // fails.
    QCOMPARE(fakes.desktop.opened(), (QList<OpenRequest>{{target, folder}}));
    QVERIFY(about.isVisible());
}

QTEST_MAIN(AboutTest)
#include "dialogs_about_test.moc"

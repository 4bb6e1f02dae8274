#include "core/ClickableLabel.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/RunValues.h"
#include "core/WebAddresses.h"
#include "dialogs/frmAbout.h"
#include "settings/Mod1.h"
#include "support/FakeServices.h"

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

    MainControls controls;
    RunValues values;
    values.programFolder = QStringLiteral("C:\\Program Files\\Rudeve");
    FakeServices fakes;
    Mod1 files(fakes.messages, nullptr);
    LoaderContext context{controls, values, fakes.services, files, nullptr, [] {}};
    frmAbout about(context);
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("Rirezede Rudeve v1.2"));

    auto* label = about.findChild<ClickableLabel*>(link);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QTest::mouseClick(label, Qt::LeftButton);

    QCOMPARE(fakes.desktop.opened(), (QList<OpenRequest>{{target, folder}}));
    QVERIFY(about.isVisible());
}

QTEST_MAIN(AboutTest)
#include "dialogs_about_test.moc"

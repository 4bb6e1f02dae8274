#include "support/LoaderFixture.h"
#include "support/ModalDialogs.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/Twips.h"
#include "widgets/window/MainControls.h"

#include <QtTest>
#include <QtWidgets>

// The layout of the main window and of every dialog at the scale the test runs at: each control
// stands inside its parent and clear of its neighbours. The build runs this test once as it is
// and once at 200 % (QT_SCALE_FACTOR=2).
class LayoutBoundsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twipsFollowTheScale();
    void mainWindowControlsStayInside_data();
    void mainWindowControlsStayInside();
    void dialogControlsStayInside_data();
    void dialogControlsStayInside();
    void editorListsStandSideBySide_data();
    void editorListsStandSideBySide();
    void mapCycleButtonsStandAtTheMiddleOfTheLists();
    void editorsOpenLargeEnoughToEdit_data();
    void editorsOpenLargeEnoughToEdit();

private:
    std::unique_ptr<LoaderFixture> m_loader;
};

namespace {
// The scale the test was started at.
qreal requestedScale()
{
    bool isNumber = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    return isNumber ? scale : 1.0;
}

QString describe(const QWidget* widget)
{
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
        .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// Containers whose children are parts of one control, laid out by the control itself.
bool isCompositeControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

QList<QWidget*> shownChildren(const QWidget* parent)
{
    QList<QWidget*> children;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            children.append(child);
    }
    return children;
}

// Whether two controls overlap by more than the edge they share: the window's plan places the
// roster buttons and the roster caption 15 twips (a pixel) into their neighbours, as the
// original form did.
bool overlap(const QWidget* first, const QWidget* second)
{
    const QRect common = first->geometry().intersected(second->geometry());
    const int sharedEdge = twipsToPixels(15);
    return common.width() > sharedEdge && common.height() > sharedEdge;
}

// Every shown control under root lies inside its parent, and no two shown controls of one
// parent overlap. The line under the tab row is drawn across the captions on purpose.
void verifyBounds(const QWidget* root)
{
    for (const QWidget* child : shownChildren(root)) {
        QVERIFY2(root->rect().contains(child->geometry()),
                 qPrintable(describe(child) + QStringLiteral(" outside ") + describe(root)));
        verifyBounds(child);
    }
    if (isCompositeControl(root))
        return;
    QList<QWidget*> neighbours = shownChildren(root);
    neighbours.removeIf([](const QWidget* child) { return child->objectName() == QLatin1String("Line1"); });
    for (qsizetype i = 0; i < neighbours.size(); ++i) {
        for (qsizetype j = i + 1; j < neighbours.size(); ++j)
            QVERIFY2(!overlap(neighbours[i], neighbours[j]),
                     qPrintable(describe(neighbours[i]) + QStringLiteral(" overlaps ") + describe(neighbours[j])));
    }
}
} // namespace

void LayoutBoundsTest::init()
{
    m_loader = std::make_unique<LoaderFixture>();
    m_loader->writeGameFolder();
    m_loader->writePictures();
    m_loader->writeSettings({{"term", "1"}, {"AppPath", m_loader->gameFolder()}, {"AppName", "hl.exe"}});
    m_loader->startWindow();
}

void LayoutBoundsTest::cleanup()
{
    m_loader.reset();
}

// The measures in twips turn into the same logical pixels at every scale; the window is drawn
// with as many more device pixels as the scale asks for.
void LayoutBoundsTest::twipsFollowTheScale()
{
    const qreal scale = requestedScale();
    QWidget* surface = m_loader->window()->centralWidget();
    QCOMPARE(m_loader->window()->devicePixelRatioF(), scale);
    QCOMPARE(surface->size(), twipsSize(10350, 5430));
    const QPixmap picture = surface->grab();
    QCOMPARE(picture.size(), (QSizeF(surface->size()) * scale).toSize());
}

void LayoutBoundsTest::mainWindowControlsStayInside_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("panel");

    QTest::newRow("Bot Information") << "Label52"
                                     << "Frame1";
    QTest::newRow("Zuravare Options") << "Label59"
                                      << "Frame3";
    QTest::newRow("Day of Defeat Options") << "Label60"
                                           << "Frame2";
    QTest::newRow("Dedicated Server Options") << "Label54"
                                              << "Frame4";
}

void LayoutBoundsTest::mainWindowControlsStayInside()
{
    QFETCH(QString, tab);
    QFETCH(QString, panel);

    MainWindow* window = m_loader->window();
    QTest::mouseClick(window->findChild<ClickableLabel*>(tab), Qt::LeftButton);
    QVERIFY(window->findChild<QWidget*>(panel)->isVisible());
    QVERIFY(processPendingEvents());
    verifyBounds(window);
}

void LayoutBoundsTest::dialogControlsStayInside_data()
{
    QTest::addColumn<QString>("dialog");
    for (const QString& dialog : DialogNames)
        QTest::newRow(qPrintable(dialog)) << dialog;
}

void LayoutBoundsTest::dialogControlsStayInside()
{
    QFETCH(QString, dialog);

    const std::unique_ptr<QDialog> shown = makeDialog(dialog, *m_loader->window());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    verifyBounds(shown.get());
}

void LayoutBoundsTest::editorListsStandSideBySide_data()
{
    QTest::addColumn<QString>("dialog");
    // Each list's caption, then the list.
    QTest::addColumn<QStringList>("captionsAndLists");
    // The lists that run down to the same height.
    QTest::addColumn<QStringList>("fullHeightLists");

    QTest::newRow("map cycle editor") << "frmmapcycle" << QStringList{"Label1",  "FileMaps", "Label4",
                                                                      "lstmaps", "Label2",   "filewaypoint"}
                                      << QStringList{"FileMaps", "lstmaps"};
    QTest::newRow("bot names editor") << "frmbotnames" << QStringList{"Label1", "txtallied", "Label2", "txtaxis"}
                                      << QStringList{"txtallied", "txtaxis"};
}

// The lists of an editor start at one height, each right under its caption, and those of the
// full height end together.
void LayoutBoundsTest::editorListsStandSideBySide()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, captionsAndLists);
    QFETCH(QStringList, fullHeightLists);
    const std::unique_ptr<QDialog> shown = makeDialog(dialog, *m_loader->window());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const auto geometryOf = [&](const QString& name) { return shown->findChild<QWidget*>(name)->geometry(); };
    const QRect first = geometryOf(captionsAndLists[1]);

    for (qsizetype i = 0; i < captionsAndLists.size(); i += 2) {
        const QRect caption = geometryOf(captionsAndLists[i]);
        const QRect list = geometryOf(captionsAndLists[i + 1]);
        QCOMPARE(list.top(), first.top());
        QVERIFY2(list.top() > caption.bottom() && list.top() - caption.bottom() <= twipsToPixels(300),
                 qPrintable(captionsAndLists[i + 1] + QStringLiteral(" is not right under its caption")));
        QVERIFY2(qAbs(list.left() - caption.left()) <= twipsToPixels(150),
                 qPrintable(captionsAndLists[i] + QStringLiteral(" does not stand over its list")));
    }
    for (const QString& list : fullHeightLists)
        QCOMPARE(geometryOf(list).bottom(), geometryOf(fullHeightLists.first()).bottom());
}

// The buttons between the map lists stand together at the middle of the lists' height.
void LayoutBoundsTest::mapCycleButtonsStandAtTheMiddleOfTheLists()
{
    const std::unique_ptr<QDialog> shown = makeDialog(QStringLiteral("frmmapcycle"), *m_loader->window());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QRect lists = shown->findChild<QWidget*>(QStringLiteral("lstmaps"))->geometry();

    for (const QStringList& column : {QStringList{"Command2", "Command8", "Command3", "Command4", "Command7"},
                                      QStringList{"Command5", "Command6"}}) {
        const QRect top = shown->findChild<QWidget*>(column.first())->geometry();
        const QRect bottom = shown->findChild<QWidget*>(column.last())->geometry();
        const int middle = (top.top() + bottom.bottom()) / 2;
        QVERIFY2(qAbs(middle - lists.center().y()) <= twipsToPixels(150),
                 qPrintable(column.first() + QStringLiteral(" and the buttons under it are off the middle")));
    }
}

void LayoutBoundsTest::editorsOpenLargeEnoughToEdit_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("atLeast");

    // Room for the lists side by side and for a dozen lines of text.
    QTest::newRow("map cycle editor") << "frmmapcycle" << QSize(700, 400);
    QTest::newRow("message of the day editor") << "frmmotd" << QSize(500, 380);
    QTest::newRow("bot names editor") << "frmbotnames" << QSize(500, 400);
    QTest::newRow("additional commands") << "frmaddcommands" << QSize(420, 150);
    QTest::newRow("launch command") << "frmlaunchcommand" << QSize(540, 180);
}

void LayoutBoundsTest::editorsOpenLargeEnoughToEdit()
{
    QFETCH(QString, dialog);
    QFETCH(QSize, atLeast);

    const std::unique_ptr<QDialog> shown = makeDialog(dialog, *m_loader->window());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

    QVERIFY2(shown->width() >= atLeast.width() && shown->height() >= atLeast.height(),
             qPrintable(describe(shown.get())));
}

QTEST_MAIN(LayoutBoundsTest)
#include "layout_bounds_test.moc"

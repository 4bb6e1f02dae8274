/*
 * Builds the main window through makeMainWindow, with fake services and a fresh temporary folder
 * for each test. It then checks the window as built: object names and control kinds, places and
 * sizes in twips, captions, menus, panel switching, tab highlighting and the messages recorded by
 * the fake message service. init and cleanup run around every test function and every data row, so
 * no state carries over. Controls are found either by object name or through the MainControls
 * returned by controls(). Tests that depend on layout, painting, focus or the mouse call
 * showWindow first; the others inspect the window unshown.
 */
#include "app/Subsystems.h"
#include "logic/program/WebAddresses.h"
#include "logic/settings/SettingsKeys.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/LoaderFixture.h"
#include "support/ModalDialogs.h"
#include "support/OptionKeyList.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/kit/Twips.h"
#include "widgets/services/MessageService.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"

#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets>

#include <memory>

// The main window as built: its controls, panels, menus and the behaviours of the window itself.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before, and cleanup after, each test function and each of its data rows,
    // so every row gets a new window.
    void init();
    void cleanup();

    void windowFrame();
    void everyControlCarriesItsName_data();
    void everyControlCarriesItsName();
    void everyOptionKeyHasItsControl();
    void tabRow_data();
    void tabRow();
    void tabCaptionsFitBeforeTheNextTab();
    void panelsStandAtTheirPlaces_data();
    void panelsStandAtTheirPlaces();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void labelCaptionsOfOptionControls_data();
    void labelCaptionsOfOptionControls();
    void designStates();
    void rosterColumnAndActionButtons_data();
    void rosterColumnAndActionButtons();
    void menuBar();
    void panelSwitching_data();
    void panelSwitching();
    void switchingBackKeepsUpdateBotDisabled();
    void tabHighlight();
    void clanPlayWarnsOnEachClick();
    void secureServerFreesThePassword();
    void cycleFrequencyWarnsOncePerEntry();
    void exitClosesTheWindow();

private:
    // Shows the window and waits until it is exposed, so that geometry, painting and input events
    // act on a real on-screen window.
    void showWindow();

    // Holds the folder whose path is given to makeMainWindow; exitClosesTheWindow checks that the
    // window left it empty.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    // Declared last, so default destruction would also drop the window before the fakes and folder
    // it was built on.
    std::unique_ptr<MainWindow> m_window;
};

void MainWindowTest::init()
{
    // The folder and fakes are made first because the window is built on both.
    m_folder = std::make_unique<QTemporaryDir>();
    m_fakes = std::make_unique<FakeServices>();
    m_window = makeMainWindow(m_fakes->services, m_folder->path());
}

void MainWindowTest::cleanup()
{
    // The window goes first, while the services and folder it may use on destruction still exist.
    m_window.reset();
    m_fakes.reset();
    m_folder.reset();
}

void MainWindowTest::showWindow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MainWindowTest::windowFrame()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("ZuravAre_Loader"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("RirezEde Rudeve v1.2"));
    showWindow();
    // At 15 twips to the pixel, 10350 by 5430 twips comes to 690 by 362 pixels.
    QCOMPARE(m_window->centralWidget()->size(), twipsSize(10350, 5430));
    QCOMPARE(m_window->centralWidget()->size(), QSize(690, 362)); // 15 twips to the pixel at 96 dpi
    // Equal minimum and maximum sizes fix the window's size, so the twip layout below can never be
    // stretched.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
}

void MainWindowTest::everyControlCarriesItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");

    // Pairs each object name with the class it must be or inherit. Custom kit classes appear under
    // their own names, so a plain Qt widget in their place fails.
    const QList<std::pair<const char*, const char*>> controls{
        {"Label52", "ClickableLabel"},
        {"Label59", "ClickableLabel"},
        {"Label60", "ClickableLabel"},
        {"Label54", "ClickableLabel"},
        {"Label53", "ClickableLabel"},
        {"Line1", "QFrame"},
        {"Frame1", "QGroupBox"},
        {"Frame2", "QGroupBox"},
        {"Frame3", "QGroupBox"},
        {"Frame4", "QGroupBox"},
        {"Frame5", "QGroupBox"},
        {"optauto", "QRadioButton"},
        {"optallies", "QRadioButton"},
        {"optaxis", "QRadioButton"},
        {"lstclass", "QListWidget"},
        {"cboalliedname", "QComboBox"},
        {"classimg", "QLabel"},
        {"paraimg", "QLabel"},
        {"firstimg", "QLabel"},
        {"alliedteam", "QLabel"},
        {"axisteam", "QLabel"},
        {"Text1", "QPlainTextEdit"},
        {"Text2", "QPlainTextEdit"},
        {"Label49", "ClickableLabel"},
        {"Label40", "ClickableLabel"},
        {"Command11", "QPushButton"},
        {"Command12", "QPushButton"},
        {"Command13", "QPushButton"},
        {"Command14", "QPushButton"},
        {"chkclanmode", "ClassicCheckBox"},
        {"lblbotscaption", "QLabel"},
        {"lstbots", "QListWidget"},
        {"Command6", "QPushButton"},
        {"Command2", "QPushButton"},
        {"Command1", "QPushButton"},
        {"Command8", "QPushButton"},
        {"Command10", "QPushButton"},
        {"command9", "QPushButton"},
        {"lblbotcount", "QLabel"},
        {"lblallied", "QLabel"},
        {"lblaxis", "QLabel"},
        {"Command3", "QPushButton"},
        {"Command7", "QPushButton"},
        {"Command4", "QPushButton"},
        {"Command5", "QPushButton"},
        {"lstbotsdata", "DataListBox"},
        {"lstcurrentmapcycle", "DataListBox"},
        {"lstfileoutput", "DataListBox"},
        {"lstzorvobotdefault", "DataListBox"},
        {"lstrandallied", "DataListBox"},
        {"lstrandaxis", "DataListBox"},
        {"File1", "FileListBox"},
        {"mnufile", "QMenu"},
        {"mnuexit", "QAction"},
        {"mnuoptions", "QMenu"},
        {"mnusetpaths", "QAction"},
        {"mnuAddcommands", "QAction"},
        {"mnumotd", "QAction"},
        {"mnueditbotnames", "QAction"},
        {"mnufiles", "QMenu"},
        {"mnubotcfg", "QAction"},
        {"mnumotdfile", "QAction"},
        {"mnumapcycle", "QAction"},
        {"mnuconfigure", "QMenu"},
        {"mnubotconfigure", "QAction"},
        {"mnuzorvobotoptions", "QAction"},
        {"mnudodoptions", "QAction"},
        {"mnumapcycleeditor", "QAction"},
        {"mnulaunchcommand", "QAction"},
        {"mnuHelp", "QMenu"},
        {"mnureadme", "QAction"},
        {"mnuabout", "QAction"},
    };
    // Each row is named after its control, so a failure names the control at fault.
    for (const auto& [name, kind] : controls)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind);
}

void MainWindowTest::everyControlCarriesItsName()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    // findChildren searches the whole tree by default, so a size of one proves the name is unique
    // anywhere in the window, menus included.
    const QList<QObject*> found = m_window->findChildren<QObject*>(name);
    QCOMPARE(found.size(), 1);
    // inherits also accepts subclasses. On failure, the message gives the class actually found.
    QVERIFY2(found.first()->inherits(kind.toLatin1()), found.first()->metaObject()->className());
}

void MainWindowTest::everyOptionKeyHasItsControl()
{
    // Every known option key must name an existing control of the matching kind, so the settings
    // code can find its control by name.
    for (const KnownOptionKey& key : OptionKeyList) {
        QObject* found = m_window->findChild<QObject*>(QLatin1String(key.controlName));
        QVERIFY2(found, key.controlName);
        // Check-box keys map to ClassicCheckBox and text keys to QLineEdit; any other kind must be
        // a QComboBox.
        const char* kind = key.kind == OptionKind::CheckBox ? "ClassicCheckBox"
                           : key.kind == OptionKind::Text   ? "QLineEdit"
                                                            : "QComboBox";
        QVERIFY2(found->inherits(kind), key.controlName);
    }
}

void MainWindowTest::tabRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("left_twips");

    // Left edges in twips. The tabs share one row at 120 twips from the top, and each tab's left
    // edge bounds the one before it in tabCaptionsFitBeforeTheNextTab.
    QTest::newRow("Label52") << "Label52"
                             << "Bot Information" << 120;
    QTest::newRow("Label59") << "Label59"
                             << "Zuravare Options" << 2040;
    QTest::newRow("Label60") << "Label60"
                             << "Day of Defeat Options" << 3960;
    QTest::newRow("Label54") << "Label54"
                             << "Dedicated Server Options" << 6240;
    QTest::newRow("Label53") << "Label53"
                             << "Map Cycle" << 8880;
}

void MainWindowTest::tabRow()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, left_twips);

    auto* tab = control<ClickableLabel>(m_window.get(), name.toLatin1());
    QVERIFY(tab);
    QCOMPARE(tab->text(), caption);
    // twipsRect with a zero size is used only for its top-left point; at 96 dpi, 120 twips is 8
    // pixels.
    QCOMPARE(tab->pos(), twipsRect(left_twips, 120, 0, 0).topLeft());
    QCOMPARE(tab->height(), twipsToPixels(255));
    QVERIFY(tab->font().bold());
    QCOMPARE(tab->font().pointSizeF(), 8.25);
    QCOMPARE(tab->palette().color(QPalette::WindowText), QColor(255, 255, 255));

    auto* line = control<QFrame>(m_window.get(), "Line1");
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->geometry().left(), twipsToPixels(120));
    // QRect::right is left plus width minus one, so the added one checks that the line ends
    // exactly at 10200 twips, 680 pixels at 96 dpi.
    QCOMPARE(line->geometry().right() + 1, twipsToPixels(10200));
    // Checks that the line's vertical span covers 360 twips, 24 pixels at 96 dpi, at the line's
    // middle column, whatever its thickness.
    QVERIFY(line->geometry().contains(line->geometry().center().x(), twipsToPixels(360)));
}

void MainWindowTest::tabCaptionsFitBeforeTheNextTab()
{
    // Pairs each tab with the left edge of the tab after it. The last tab is bounded by 10350
    // twips, the width of the window's surface.
    const QList<std::pair<const char*, int>> nextLefts{
        {"Label52", 2040}, {"Label59", 3960}, {"Label60", 6240}, {"Label54", 8880}, {"Label53", 10350}};
    for (const auto& [name, nextLeft_twips] : nextLefts) {
        auto* tab = control<QLabel>(m_window.get(), name);
        const int textWidth = tab->fontMetrics().horizontalAdvance(tab->text());
        // The label must be at least as wide as its text in its own font, so no caption is
        // clipped.
        QVERIFY2(tab->width() >= textWidth, name);
        // A right edge strictly left of the next tab's left edge means the two tabs never overlap.
        QVERIFY2(tab->geometry().right() < twipsToPixels(nextLeft_twips), name);
    }
}

void MainWindowTest::panelsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place_twips");

    // Places are in twips as left, top, width and height, and are converted to pixels only when
    // compared.
    QTest::newRow("Frame1") << "Frame1"
                            << "Bot Information" << QRect(2400, 480, 7815, 4455);
    QTest::newRow("Frame3") << "Frame3"
                            << "ZuravAre Options" << QRect(120, 480, 10095, 4455);
    QTest::newRow("Frame2") << "Frame2"
                            << "Day of Defeat Options" << QRect(120, 480, 10095, 4455);
    QTest::newRow("Frame4") << "Frame4"
                            << "Dedicated Server Options" << QRect(120, 480, 10095, 3015);
    // This panel has no title and sits under the roster, below the others.
    QTest::newRow("Frame5") << "Frame5"
                            << "" << QRect(120, 4800, 2175, 615);
}

// The panel keeps its place once shown: its contents fit without pushing it larger.
void MainWindowTest::panelsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place_twips);

    showWindow();
    auto* panel = control<QGroupBox>(m_window.get(), name.toLatin1());
    // Most panels start hidden, so the panel is shown before its geometry and children are
    // checked.
    panel->show();
    // Pending events are processed first, so a layout that reacts to showing has already moved or
    // resized the panel.
    QVERIFY(processPendingEvents());
    QCOMPARE(panel->title(), caption);
    QCOMPARE(panel->geometry(),
             twipsRect(place_twips.left(), place_twips.top(), place_twips.width(), place_twips.height()));
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        // isVisibleTo skips children hidden inside the panel. Child geometry is in panel
        // coordinates, so it is compared with the panel's local rect.
        if (child->isVisibleTo(panel))
            QVERIFY2(panel->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    // The panels read in the light colours of a dialog, not in the dark of the surface.
    QCOMPARE(panel->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QCOMPARE(panel->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    // Without auto-fill, the light Window colour would not be painted, and the dark surface would
    // show through the panel.
    QVERIFY(panel->autoFillBackground());
}

void MainWindowTest::captionsFitTheirControls_data()
{
    QTest::addColumn<QString>("panel");
    // Rows cover the five panels, the surface found by its object name, and every dialog the
    // window can open.
    for (const char* panel : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"})
        QTest::newRow(panel) << QString::fromLatin1(panel);
    QTest::newRow("surface") << "surface";
    // The dialogs the window opens.
    for (const QString& dialog : DialogNames)
        QTest::newRow(qPrintable(dialog)) << dialog;
}

// Whatever font stands in for Tahoma, and at whatever scale, no caption is cut.
void MainWindowTest::captionsFitTheirControls()
{
    QFETCH(QString, panel);
    showWindow();
    std::unique_ptr<QDialog> dialog;
    // A dialog name is built as a real dialog owned by this test; any other name is looked up as a
    // child widget of the window.
    if (DialogNames.contains(panel))
        dialog = makeDialog(panel, *m_window);
    QWidget* area = dialog ? dialog.get() : m_window->findChild<QWidget*>(panel);
    QVERIFY(area);
    area->show();
    QVERIFY(processPendingEvents());
    // Only visible labels with text are measured. Hidden or empty ones cannot show a clipped
    // caption.
    for (QLabel* label : area->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(area) || label->text().isEmpty())
            continue;
        // A word-wrapped label may be narrower than its text, so its height is checked against the
        // height its width needs instead.
        if (label->wordWrap()) {
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            continue;
        }
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(label->text()));
        QVERIFY2(label->height() >= label->fontMetrics().height(), qPrintable(label->text()));
    }
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(area) || button->text().isEmpty())
            continue;
        // A button must have at least 8 pixels beyond its text width, so the caption stays clear
        // of the button's frame.
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8,
                 qPrintable(button->text()));
    }
    for (QComboBox* box : area->findChildren<QComboBox*>()) {
        // For a combo box, the width measured is the edit area's rather than the whole box's, so
        // the arrow's space is not counted.
        if (box->isVisibleTo(area) && !box->currentText().isEmpty())
            QVERIFY2(box->lineEdit()->width() >= box->fontMetrics().horizontalAdvance(box->currentText()),
                     qPrintable(box->objectName()));
    }
}

void MainWindowTest::labelCaptionsOfOptionControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // Pairs each option control with the text of the caption label beside it; some captions end
    // without a colon.
    const QList<std::pair<const char*, const char*>> captions{
        {"chkrank", "Rank:"},
        {"cbobloodmode", "Blood Mode:"},
        {"cboghostmode", "Ghost Mode:"},
        {"txtmaxbodies", "Max Bodies:"},
        {"chkbotsdontshoot", "Bots Dont Shoot:"},
        {"chkobserver", "Observer:"},
        {"chkrobotmode", "Robot Mode:"},
        {"chkgunmode", "Gun Mode:"},
        {"chkpistolonly", "Pistol Only:"},
        {"chkformsquads", "Form Squads:"},
        {"chkgrenadeonly", "Grenade Only:"},
        {"chkknifeonly", "Knife Only:"},
        {"chkbotchat", "Bot Chat:"},
        {"chkfriendlyfiremode", "F.F. Mode"},
        {"txtthrowgrenade", "Throw Grenade:"},
        {"txtcyclefreq", "Cycle Frequency:"},
        {"txtscorefactor", "Score Factor:"},
        {"txtdangerfactor", "Danger Factor:"},
        {"txtlearnrate", "Learn Rate:"},
        {"txtmaxreaction", "Max Reaction Time:"},
        {"txtminreaction", "Min Reaction Time:"},
        {"txtmaxplayers", "Max Players:"},
        {"chkff", "Friendly Fire:"},
        {"txttimelimit", "Time Limit:"},
        {"chkflash", "Flashlight:"},
        {"txtfraglimit", "Frag Limit:"},
        {"chkautocross", "AutoCrosshair:"},
        {"txtmaxteamkills", "Max Team Kills:"},
        {"chkcutscenes", "Cut Scenes:"},
        {"txtrespawntime", "Respawn Time:"},
        {"chkdeathmsg", "Death Msg:"},
        {"chkteamlimit", "Team Limit:"},
        {"chkclanmode", "Enable Clan-Play:"},
        {"chkfootsteps", "FootSteps:"},
        {"cbofall", "Fall Damages:"},
        {"chkdserver", "Start Game as Dedicated Server:"},
        {"chkaddcommand", "Execute Additional Commands:"},
        {"txtmaxbots", "Max Bots:"},
        {"txtminbots", "Min Bots:"},
        {"txtpassword", "Select Password:"},
        {"chksecure", "Secure Server:"},
        {"chklan", "Enable Lan:"},
        {"cboalliedname", "Bot Name:"},
        {"txtbotskill", "Bot Skill Level:"},
        {"txtbotdefaultskill", "Bots Default Skill Level:"},
    };
    for (const auto& [name, caption] : captions)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption);
}

// Each option control has its caption on a label beside it; check boxes have no text of their own.
void MainWindowTest::labelCaptionsOfOptionControls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    auto* controlWidget = m_window->findChild<QWidget*>(name);
    QVERIFY(controlWidget);
    QLabel* label = nullptr;
    // Captions are looked for among all labels under the control's parent. If several match, the
    // last one found is kept.
    for (QLabel* candidate : controlWidget->parentWidget()->findChildren<QLabel*>()) {
        if (candidate->text() == caption)
            label = candidate;
    }
    QVERIFY(label);
    // The buddy link ties the caption to its control, so its mnemonic and focus go to that
    // control.
    QCOMPARE(label->buddy(), controlWidget);
    if (auto* box = qobject_cast<QCheckBox*>(controlWidget))
        QVERIFY(box->text().isEmpty());
}

void MainWindowTest::designStates()
{
    // Checks the states the window starts in, without showing it. isHidden reflects the widget's
    // own hidden flag, not that of its parent window.
    const MainControls& c = m_window->controls();
    QVERIFY(!c.respawnTimeEdit->isEnabled());
    QVERIFY(!c.passwordEdit->isEnabled());
    QVERIFY(!c.updateBotButton->isEnabled());
    QVERIFY(!c.botInformationPanel->isHidden());
    QVERIFY(!c.totalsBox->isHidden());
    QVERIFY(c.gameOptionsPanel->isHidden());
    QVERIFY(c.botOptionsPanel->isHidden());
    QVERIFY(c.dedicatedServerPanel->isHidden());

    QCOMPARE(c.autoTeamOption->text(), QStringLiteral("Auto "));
    QCOMPARE(c.alliesOption->text(), QStringLiteral("Allies"));
    QCOMPARE(c.axisOption->text(), QStringLiteral("Axis"));
    // No team starts checked, so the class list below stays disabled until a team is picked.
    QVERIFY(!c.autoTeamOption->isChecked() && !c.alliesOption->isChecked() && !c.axisOption->isChecked());
    auto* teamGroup = c.autoTeamOption->group();
    QVERIFY(teamGroup);
    // All three team options share one button group, so checking one clears the others.
    QCOMPARE(teamGroup->buttons().size(), 3);
    QVERIFY(teamGroup->buttons().contains(c.alliesOption) && teamGroup->buttons().contains(c.axisOption));
    // The cast needs the options' parent to be the group box that carries the team caption.
    QCOMPARE(qobject_cast<QGroupBox*>(c.autoTeamOption->parentWidget())->title(), QStringLiteral("Select Team:"));

    QVERIFY(!c.classList->isEnabled());
    QCOMPARE(c.classList->count(), 1);
    QCOMPARE(c.classList->item(0)->text(), QStringLiteral("Choose Team"));
    QVERIFY(c.botNameBox->isEditable());
    QCOMPARE(c.botNameBox->currentText(), QStringLiteral("Zuravare"));
    QVERIFY(!c.startPicture->isHidden());
    QVERIFY(c.classPicture->isHidden());
    QVERIFY(c.randomClassPicture->isHidden());

    for (QComboBox* box : {c.fallDamageBox, c.bloodModeBox, c.ghostModeBox})
        QVERIFY(box->isEditable());
    QCOMPARE(c.fallDamageBox->currentText(), QStringLiteral("Choose One"));
    QVERIFY(c.botReadme->isReadOnly());
    QVERIFY(c.gameReadme->isReadOnly());
    QCOMPARE(c.botSiteLink->text(), QString::fromLatin1(WebAddresses::BotSiteCaption));
    QCOMPARE(c.gameSiteLink->text(), QString::fromLatin1(WebAddresses::GameSiteCaption));
    QCOMPARE(c.viewAutoexecButton->text(), QStringLiteral("View Autoexec.cfg"));
    QCOMPARE(c.viewConfigButton->text(), QStringLiteral("View Config.cfg"));
    QCOMPARE(c.viewListenServerButton->text(), QStringLiteral("View Listenserver.cfg"));
    QCOMPARE(c.viewServerButton->text(), QStringLiteral("View Server.cfg"));
    QVERIFY(c.viewAutoexecButton->parentWidget() == c.gameOptionsPanel);
    // The warning may sit on any label inside the panel, so every label is searched for its exact
    // text.
    bool noteFound = false;
    for (QLabel* label : c.gameOptionsPanel->findChildren<QLabel*>())
        noteFound |=
            label->text() == QStringLiteral("Warning: Editing these files may cause problems with Day of Defeat.");
    QVERIFY(noteFound);

    for (QLabel* count : {c.botCountLabel, c.alliedCountLabel, c.axisCountLabel})
        QCOMPARE(count->text(), QStringLiteral("0"));
    // The data lists and the file list are hidden at start; they hold data and never show in the
    // layout.
    for (const QWidget* list :
         std::initializer_list<const QWidget*>{c.rosterDataLines, c.currentMapCycle, c.configPreview,
                                               c.defaultBotConfig, c.alliedNamePool, c.axisNamePool, c.installedMaps})
        QVERIFY2(list->isHidden(), qPrintable(list->objectName()));
    // The file list only offers files that match this pattern.
    QCOMPARE(c.installedMaps->pattern(), QStringLiteral("*.bsp"));
}

void MainWindowTest::rosterColumnAndActionButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place_twips");
    QTest::addColumn<QString>("toolTip");

    // Six roster buttons in two columns, then four action buttons along the bottom; only the
    // action buttons carry tool tips.
    QTest::newRow("Command6") << "Command6"
                              << "Add Bot" << QRect(120, 3600, 1095, 375) << "";
    QTest::newRow("Command2") << "Command2"
                              << "Remove Bot" << QRect(1200, 3600, 1095, 375) << "";
    QTest::newRow("Command1") << "Command1"
                              << "Update Bot" << QRect(120, 3960, 1095, 375) << "";
    QTest::newRow("Command8") << "Command8"
                              << "Fill Server" << QRect(1200, 3960, 1095, 375) << "";
    QTest::newRow("Command10") << "Command10"
                               << "Random Bot" << QRect(120, 4320, 1095, 375) << "";
    QTest::newRow("command9") << "command9"
                              << "Clear List" << QRect(1200, 4320, 1095, 375) << "";
    QTest::newRow("Command3") << "Command3"
                              << "Restore Defaults" << QRect(2400, 5040, 1455, 375)
                              << "This returns your bot.cfg back to its original state.";
    QTest::newRow("Command7") << "Command7"
                              << "Reset Config" << QRect(3945, 5040, 1335, 375) << "Clears out current Bot Selections.";
    QTest::newRow("Command4") << "Command4"
                              << "Apply Config" << QRect(5400, 5040, 1335, 375) << "Applies Information to Bot.cfg.";
    // The caption ends with a blank, and the test compares it exactly.
    QTest::newRow("Command5") << "Command5"
                              << "Play " << QRect(6840, 5040, 1335, 375) << "Execute Day of Defeat.";
}

void MainWindowTest::rosterColumnAndActionButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place_twips);
    QFETCH(QString, toolTip);

    auto* button = control<QPushButton>(m_window.get(), name.toLatin1());
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(),
             twipsRect(place_twips.left(), place_twips.top(), place_twips.width(), place_twips.height()));
    QCOMPARE(button->toolTip(), toolTip);

    const MainControls& c = m_window->controls();
    // The roster caption and list are checked on every row, so every row also proves the roster is
    // in place.
    QCOMPARE(c.rosterCaption->text(), QStringLiteral("Bots:"));
    QCOMPARE(c.rosterCaption->pos(), twipsRect(120, 600, 0, 0).topLeft());
    QCOMPARE(c.rosterList->geometry(), twipsRect(120, 840, 2175, 2580));
    // The caption stands on the dark surface, so it is written in a light colour. The surface's
    // colour is taken from what it draws, in the corner left of the tab row.
    const QColor surfaceColour = m_window->centralWidget()->grab(QRect(0, 0, 2, 2)).toImage().pixelColor(0, 0);
    QVERIFY(surfaceColour.lightness() < 100);
    // The caption must be more than 100 lightness steps lighter than the surface, so it stays
    // readable on the dark background.
    QVERIFY(c.rosterCaption->palette().color(QPalette::WindowText).lightness() > surfaceColour.lightness() + 100);
}

void MainWindowTest::menuBar()
{
    struct Item {
        const char* name;
        const char* caption;
    };
    struct Menu {
        const char* name;
        const char* caption;
        QList<Item> items;
    };
    // mnufiles appears twice: as the last entry of the options menu and as a menu of its own with
    // its three items.
    const QList<Menu> expected{
        {"mnufile", "&File", {{"mnuexit", "E&xit"}}},
        {"mnuoptions",
         "&Options",
         {{"mnusetpaths", "Set Paths"},
          {"mnuAddcommands", "Additional Commands"},
          {"mnumotd", "Change MOTD"},
          {"mnueditbotnames", "Edit Bot Names"},
          {"mnufiles", "View Files"}}},
        {"mnufiles",
         "View Files",
         {{"mnubotcfg", "Bot.cfg"}, {"mnumotdfile", "motd.txt"}, {"mnumapcycle", "Mapcycle.txt"}}},
        {"mnuconfigure",
         "&Configure",
         {{"mnubotconfigure", "Bot Information"},
          {"mnuzorvobotoptions", "Zuravare Options"},
          {"mnudodoptions", "Day of Defeat Options"},
          {"mnumapcycleeditor", "Map Cycle Editor"},
          {"mnulaunchcommand", "Show Launch Command"}}},
        {"mnuHelp", "&Help", {{"mnureadme", "View Readme"}, {"mnuabout", "About"}}},
    };

    QStringList barMenus;
    // A menu action is named by its menu's object name, and any other action by its text, so the
    // list compares names in bar order.
    for (QAction* action : m_window->menuBar()->actions())
        barMenus.append(action->menu() ? action->menu()->objectName() : action->text());
    QCOMPARE(barMenus, (QStringList{"mnufile", "mnuoptions", "mnuconfigure", "mnuHelp"}));

    for (const Menu& menu : expected) {
        auto* found = control<QMenu>(m_window.get(), menu.name);
        QVERIFY2(found, menu.name);
        QCOMPARE(found->title(), QString::fromLatin1(menu.caption));
        const QList<QAction*> actions = found->actions();
        QCOMPARE(actions.size(), menu.items.size());
        for (int i = 0; i < actions.size(); ++i) {
            // A submenu entry is compared by its menu's object name, which is how mnufiles matches
            // its row inside the options menu.
            const QString name = actions[i]->menu() ? actions[i]->menu()->objectName() : actions[i]->objectName();
            QCOMPARE(name, QString::fromLatin1(menu.items[i].name));
            QCOMPARE(actions[i]->text(), QString::fromLatin1(menu.items[i].caption));
        }
    }
}

void MainWindowTest::panelSwitching_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("shownPanel");

    // Each panel can be reached from its tab; three of them can also be reached from the configure
    // menu.
    QTest::newRow("tab Zuravare Options") << "Label59"
                                          << "Frame3";
    QTest::newRow("tab Day of Defeat Options") << "Label60"
                                               << "Frame2";
    QTest::newRow("tab Dedicated Server Options") << "Label54"
                                                  << "Frame4";
    QTest::newRow("tab Bot Information") << "Label52"
                                         << "Frame1";
    QTest::newRow("menu Zuravare Options") << "mnuzorvobotoptions"
                                           << "Frame3";
    QTest::newRow("menu Day of Defeat Options") << "mnudodoptions"
                                                << "Frame2";
    QTest::newRow("menu Bot Information") << "mnubotconfigure"
                                          << "Frame1";
}

void MainWindowTest::panelSwitching()
{
    QFETCH(QString, trigger);
    QFETCH(QString, shownPanel);

    showWindow();
    const MainControls& c = m_window->controls();
    // Start from another panel, so that every switch changes something.
    if (shownPanel == QLatin1String("Frame1"))
        QTest::mouseClick(c.dedicatedServerTab, Qt::LeftButton);
    // Tabs are clicked with the mouse; any trigger that is not a clickable label is looked up as a
    // menu action and triggered.
    if (auto* tab = m_window->findChild<ClickableLabel*>(trigger))
        QTest::mouseClick(tab, Qt::LeftButton);
    else
        control<QAction>(m_window.get(), trigger.toLatin1())->trigger();

    for (QGroupBox* panel : {c.botInformationPanel, c.gameOptionsPanel, c.botOptionsPanel, c.dedicatedServerPanel})
        QCOMPARE(panel->isVisible(), panel->objectName() == shownPanel);
    // The roster column, its buttons and the totals box belong to the bot panel and show only with
    // it.
    const bool rosterShown = shownPanel == QLatin1String("Frame1");
    for (QWidget* part : std::initializer_list<QWidget*>{c.rosterCaption, c.rosterList, c.addBotButton,
                                                         c.removeBotButton, c.updateBotButton, c.fillServerButton,
                                                         c.randomBotButton, c.clearListButton, c.totalsBox})
        QCOMPARE(part->isVisible(), rosterShown);
    // The four action buttons stay visible on every panel.
    for (QPushButton* button : {c.restoreDefaultsButton, c.resetConfigButton, c.applyConfigButton, c.playButton})
        QVERIFY(button->isVisible());
    // Switching panels never enables Update Bot.
    QVERIFY(!c.updateBotButton->isEnabled());
}

void MainWindowTest::switchingBackKeepsUpdateBotDisabled()
{
    showWindow();
    const MainControls& c = m_window->controls();
    QTest::mouseClick(c.dedicatedServerTab, Qt::LeftButton);
    QVERIFY(c.dedicatedServerPanel->isVisible());
    QTest::mouseClick(c.botInformationTab, Qt::LeftButton);
    QVERIFY(c.botInformationPanel->isVisible() && c.totalsBox->isVisible() && c.rosterList->isVisible());
    QVERIFY(c.updateBotButton->isVisible());
    QVERIFY(!c.updateBotButton->isEnabled());

    // An enabled Update Bot stays enabled through the switching.
    c.updateBotButton->setEnabled(true);
    QTest::mouseClick(c.botOptionsTab, Qt::LeftButton);
    QTest::mouseClick(c.botInformationTab, Qt::LeftButton);
    QVERIFY(c.updateBotButton->isEnabled());
}

void MainWindowTest::tabHighlight()
{
    showWindow();
    const MainControls& c = m_window->controls();
    const QList<QLabel*> tabs{c.botInformationTab, c.botOptionsTab, c.gameOptionsTab, c.dedicatedServerTab,
                              c.mapCycleTab};
    // Reads each tab's caption colour in the fixed order of the tabs list, so results compare as
    // one list.
    const auto colours = [&tabs] {
        QList<QColor> result;
        for (QLabel* tab : tabs)
            result.append(tab->palette().color(QPalette::WindowText));
        return result;
    };
    const QColor white(255, 255, 255);
    const QColor yellow(255, 255, 0);

    // Hovering a tab turns its caption yellow. QTRY_COMPARE polls, because hover changes arrive
    // through the event loop.
    QTest::mouseMove(c.botOptionsTab, c.botOptionsTab->rect().center());
    QTRY_COMPARE(colours(), (QList<QColor>{white, yellow, white, white, white}));
    QTest::mouseMove(c.mapCycleTab, c.mapCycleTab->rect().center());
    // The earlier highlight stays when the mouse moves to another tab, so two captions are now
    // yellow.
    QTRY_COMPARE(colours(), (QList<QColor>{white, yellow, white, white, yellow}));

    // Straight onto another control: the highlights stay.
    QTest::mouseMove(c.rosterList, c.rosterList->rect().center());
    QTest::mouseMove(c.restoreDefaultsButton, c.restoreDefaultsButton->rect().center());
    QTest::mouseMove(c.botInformationPanel, c.botInformationPanel->rect().center());
    // No change is expected, so pending events are processed once and then compared directly,
    // rather than polled.
    QVERIFY(processPendingEvents());
    QCOMPARE(colours(), (QList<QColor>{white, yellow, white, white, yellow}));

    // Onto the window's own surface: every caption white again.
    const QPoint bareSurface = twipsRect(9000, 5100, 0, 0).topLeft();
    // Proves the point is bare surface with no child under it; otherwise the move would not reach
    // the surface.
    QCOMPARE(m_window->centralWidget()->childAt(bareSurface), nullptr);
    QTest::mouseMove(m_window->centralWidget(), bareSurface);
    QTRY_COMPARE(colours(), (QList<QColor>{white, white, white, white, white}));
    // Hovering must raise no message.
    QVERIFY(m_fakes->messages.shown().isEmpty());
}

void MainWindowTest::clanPlayWarnsOnEachClick()
{
    showWindow();
    const MainControls& c = m_window->controls();
    // Shows the game options panel, where the clan-play box and the respawn time field live.
    QTest::mouseClick(c.gameOptionsTab, Qt::LeftButton);
    QVERIFY(!c.respawnTimeEdit->isEnabled());

    // Each click toggles the value between 1 and 0, and the respawn time field is enabled only
    // while it is 1.
    c.clanPlayCheck->click();
    QCOMPARE(c.clanPlayCheck->value(), 1);
    QVERIFY(c.respawnTimeEdit->isEnabled());
    c.clanPlayCheck->click();
    QCOMPARE(c.clanPlayCheck->value(), 0);
    QVERIFY(!c.respawnTimeEdit->isEnabled());

    const QList<Message>& shown = m_fakes->messages.shown();
    // One warning is shown per click, whichever way it toggles the box, so two clicks give two
    // identical messages.
    QCOMPARE(shown.size(), 2);
    for (const Message& message : shown)
        QCOMPARE(message, (Message{.text = QStringLiteral("Enabling Clan-play will Cause the First map to Restart."),
                                   .title = QStringLiteral("RirezEde Rudeve")}));
}

void MainWindowTest::secureServerFreesThePassword()
{
    // Runs on the unshown window: setValue and click work without any layout or focus.
    const MainControls& c = m_window->controls();
    c.passwordEdit->setText(QStringLiteral("secret"));
    // A value of 1 frees the password field, and a value of 2 locks it again.
    c.secureServerCheck->setValue(1);
    QVERIFY(c.passwordEdit->isEnabled());
    c.secureServerCheck->setValue(2);
    QVERIFY(!c.passwordEdit->isEnabled());
    // One click from 2 leads to 1, which frees the field; the next click locks it once more.
    c.secureServerCheck->click();
    QCOMPARE(c.secureServerCheck->value(), 1);
    QVERIFY(c.passwordEdit->isEnabled());
    c.secureServerCheck->click();
    QVERIFY(!c.passwordEdit->isEnabled());
    // Locking the field keeps its text; only its enabled state changes.
    QCOMPARE(c.passwordEdit->text(), QStringLiteral("secret"));
    QVERIFY(m_fakes->messages.shown().isEmpty());
}

void MainWindowTest::cycleFrequencyWarnsOncePerEntry()
{
    showWindow();
    // Focus events reach only an active window, so the window is made active before the focus is
    // moved.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const MainControls& c = m_window->controls();
    QTest::mouseClick(c.botOptionsTab, Qt::LeftButton);
    const QString warning =
        QStringLiteral("Warning Do not set your Cyclefreq above 0.2 you bots will stand still and do nothing!");
    // Counts only the cycle-frequency warning among all recorded message texts, so other messages
    // cannot skew the count.
    const auto warnings = [this, &warning] { return m_fakes->messages.texts().count(warning); };

    // Tabbing in from the box before it.
    c.throwGrenadeEdit->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(c.throwGrenadeEdit->hasFocus());
    QTest::keyClick(c.throwGrenadeEdit, Qt::Key_Tab);
    QTRY_VERIFY(c.cycleFrequencyEdit->hasFocus());
    QCOMPARE(warnings(), 1);
    // Besides the text, the warning must carry the information icon and the program title.
    const Message& message = m_fakes->messages.shown().constLast();
    QCOMPARE(message.icon, MessageIcon::Information);
    QCOMPARE(message.title, QStringLiteral("RirezEde Rudeve"));

    // Typing in the box is no new entry.
    QTest::keyClicks(c.cycleFrequencyEdit, QStringLiteral("0.1"));
    QCOMPARE(warnings(), 1);

    // The window losing and getting back the focus is no new entry either.
    QWidget other;
    // A second top-level window takes activation away, then gives it back, so focus leaves the
    // window and returns to the same field.
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(QApplication::activeWindow() == &other);
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY(QApplication::activeWindow() == m_window.get());
    QTRY_VERIFY(c.cycleFrequencyEdit->hasFocus());
    QCOMPARE(warnings(), 1);

    // Backing out and clicking in again is a second entry.
    QTest::keyClick(c.cycleFrequencyEdit, Qt::Key_Backtab);
    QTRY_VERIFY(!c.cycleFrequencyEdit->hasFocus());
    QTest::mouseClick(c.cycleFrequencyEdit, Qt::LeftButton);
    QTRY_VERIFY(c.cycleFrequencyEdit->hasFocus());
    QCOMPARE(warnings(), 2);
    // The warnings must not clear the typed text.
    QCOMPARE(c.cycleFrequencyEdit->text(), QStringLiteral("0.1"));
}

void MainWindowTest::exitClosesTheWindow()
{
    showWindow();
    // Records every emission of closed, so a second close can be shown to emit nothing more.
    QSignalSpy closed(m_window.get(), &MainWindow::closed);
    control<QAction>(m_window.get(), "mnuexit")->trigger();
    // The exit action hides the window and emits closed once.
    QVERIFY(!m_window->isVisible());
    QCOMPARE(closed.size(), 1);
    // A window whose start-up never ran has nothing of its own to write.
    QVERIFY(QDir(m_folder->path()).isEmpty());
    // Closing an already closed window must not emit closed again.
    m_window->close();
    QCOMPARE(closed.size(), 1);
}

// The window's widgets need a full application object, which this main macro creates.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

/*
 * Lets the user pick the game folder and one of two programs, and stores both in the settings
 * file. At construction the edit shows the stored folder, or Steam's game folder with a separator
 * when none is stored. The stored program clicks its radio button, which also sets the program to
 * be saved. Confirm needs a path and a program, writes both in one call, and only on success
 * accepts and emits gameChanged. done adds the empty-path warning to every other way of closing.
 */
#include "widgets/dialogs/GamePathDialog.h"

#include "logic/files/FileSystemPath.h"
#include "logic/program/AppTitles.h"
#include "logic/settings/SettingsKeys.h"
#include "widgets/files/FileFailureMessages.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/services/FolderBrowser.h"
#include "widgets/services/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {
// The program names as stored (with the blank that has always followed them) and as read back.
constexpr char HalfLifeExecutable[] = "hl.exe ";
constexpr char CounterStrikeExecutable[] = "cstrike.exe ";
constexpr char HalfLifeStored[] = "hl.exe";
constexpr char CounterStrikeStored[] = "cstrike.exe";
} // namespace

GamePathDialog::GamePathDialog(const QString& settingsFilePath, const SteamHalfLife& steam, MessageService& messages,
                               FolderBrowser& folders, QWidget* parent)
    : QDialog(parent), m_settingsFilePath(settingsFilePath), m_steam(steam), m_messages(messages), m_folders(folders)
{
    setObjectName(QStringLiteral("frmsetpath"));
    setWindowTitle(QStringLiteral("Set Paths"));

    auto* instruction =
        makeLabel("Label2", QStringLiteral("Browse to directory that holds the Executable you play with."), this);
    auto* example =
        makeLabel("Label3", QStringLiteral("Drive Name:\\Sierra\\Half-life or \\Sierra\\Counter-Strike"), this);
    auto* pathCaption = new QLabel(QStringLiteral("Selected Path:"), this);
    m_pathEdit = makeOneLineBox("txtpath", this);
    pathCaption->setBuddy(m_pathEdit);
    auto* browseButton = makePictureButton("Command1", QStyle::SP_DirIcon, QStringLiteral("Browse"), this);
    auto* gameCaption = makeLabel("Label4", QStringLiteral("Select One:"), this);
    m_halfLifeOption = makeNamed<QRadioButton>("opthl", QStringLiteral("Half-Life"), this);
    m_counterStrikeOption = makeNamed<QRadioButton>("optcs", QStringLiteral("Counter-Strike"), this);
    QPushButton* okButton = makeOkButton(this);
    QPushButton* cancelButton = makeCancelButton(this);

    connect(browseButton, &QPushButton::clicked, this, &GamePathDialog::browseForFolder);
    connect(m_halfLifeOption, &QRadioButton::clicked, this,
            [this] { m_chosenExecutable = QString::fromLatin1(HalfLifeExecutable); });
    connect(m_counterStrikeOption, &QRadioButton::clicked, this,
            [this] { m_chosenExecutable = QString::fromLatin1(CounterStrikeExecutable); });
    connect(okButton, &QPushButton::clicked, this, &GamePathDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* options = new QHBoxLayout;
    options->addWidget(gameCaption);
    options->addWidget(m_halfLifeOption);
    options->addWidget(m_counterStrikeOption);
    options->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QGridLayout(this);
    layout->addWidget(instruction, 0, 0, 1, 3);
    layout->addWidget(example, 1, 0, 1, 3);
    layout->addWidget(pathCaption, 2, 0);
    layout->addWidget(m_pathEdit, 2, 1);
    layout->addWidget(browseButton, 2, 2);
    layout->addLayout(options, 3, 0, 1, 3);
    layout->addLayout(buttons, 4, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(460);

    showStoredSettings();
}

// Every close warns of an empty path, as OK does (an OK that closes never has one).
void GamePathDialog::done(int result)
{
    // The flag limits the warning to once per showing, even if done is reached more than once
    // before the dialog hides; showEvent clears it for the next showing.
    if (!m_closingStepDone) {
        m_closingStepDone = true;
        if (m_pathEdit->text().isEmpty())
            warnEmptyPath();
    }
    // The warning comes before the base call, so it appears while the dialog is still open.
    QDialog::done(result);
}

void GamePathDialog::showEvent(QShowEvent* event)
{
    m_closingStepDone = false;
    QDialog::showEvent(event);
}

void GamePathDialog::showStoredSettings()
{
    const QString storedFolder = readSetting(ApplicationKeys::GameFolderToEdit, m_settingsFilePath);
    // An empty stored folder falls back to Steam's game folder with a trailing separator, so OK
    // can store it as shown.
    m_pathEdit->setText(storedFolder.isEmpty() ? folderWithSeparator(m_steam.gameFolder) : storedFolder);
    m_storedExecutable = readSetting(ApplicationKeys::Executable, m_settingsFilePath);
    // A stored value that matches neither name leaves both buttons unchecked, and OK then asks for
    // a choice.
    if (m_storedExecutable == QLatin1String(HalfLifeStored))
        m_halfLifeOption->click();
    else if (m_storedExecutable == QLatin1String(CounterStrikeStored))
        m_counterStrikeOption->click();
}

void GamePathDialog::browseForFolder()
{
    const std::optional<QString> folder =
        m_folders.browseForFolder(this, QStringLiteral("Select Path to Executable"), m_steam.commonFolder);
    // A separator is appended so the edit holds the folder in the stored form; an empty result
    // leaves the edit as it was.
    if (folder)
        m_pathEdit->setText(*folder + folderSeparator());
}

// A path typed without its last separator is stored with one, as Browse gives it: names are
// appended to the stored folder directly.
void GamePathDialog::confirm()
{
    if (m_pathEdit->text().isEmpty()) {
        warnEmptyPath();
        return;
    }
    // The buttons start unchecked unless a stored program matched, so this catches a user who has
    // never chosen one.
    if (!m_halfLifeOption->isChecked() && !m_counterStrikeOption->isChecked()) {
        showNotice(m_messages, this, QStringLiteral("Select Half-Life or Counter-Strike"));
        return;
    }
    const std::optional<FileFailure> failure =
        writeSettings({{ApplicationKeys::GameFolder, folderWithSeparator(m_pathEdit->text())},
                       {ApplicationKeys::Executable, m_chosenExecutable}},
                      m_settingsFilePath);
    // A failed write is reported and keeps the dialog open, with nothing accepted and no signal
    // sent.
    if (showWriteFailure(m_messages, this, failure))
        return;
    // accept comes before the signal, so the dialog has already closed through done when the main
    // window reloads.
    accept();
    emit gameChanged();
}

void GamePathDialog::warnEmptyPath()
{
    showInformation(m_messages, this, QStringLiteral("You must enter Path"),
                    QString::fromLatin1(AppTitles::DialogVariant));
}

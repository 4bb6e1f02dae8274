/*
 * Runs the game path dialog. Form_Load fills the path box and the selected program from the
 * settings file when the dialog is built, and each radio click keeps a pending program name. Every
 * close passes through done, which runs Form_Unload once per showing to store the path. OK also
 * stores the pending program and, when a program is selected, closes the dialog and asks the
 * context for a restart. Settings are read under one section constant and written under another.
 */
#include "dialogs/frmsetpath.h"

#include "core/AppTitles.h"
#include "core/LoaderContext.h"
#include "core/Notify.h"
#include "core/RunValues.h"
#include "dialogs/NamedWidget.h"
#include "platform/FileSystemPath.h"
#include "platform/FolderBrowser.h"
#include "platform/Services.h"
#include "settings/Mod1.h"
#include "settings/SettingsKeys.h"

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

// Reads a key from the reading section, passing the key's default for ReadINI to fall back on.
QString setting(const ApplicationKey& key, const QString& settingsFile)
{
    return ReadINI(QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(key.readKey),
                   QString::fromLatin1(key.defaultValue), settingsFile);
}

// Writes under the writing section and the key's write name, which may differ from the ones used
// for reading.
void storeSetting(const ApplicationKey& key, const QString& value, const QString& settingsFile)
{
    WriteINI(QString::fromLatin1(SettingsFile::WriteSection), QString::fromLatin1(key.writeKey), value, settingsFile);
}
} // namespace

frmsetpath::frmsetpath(LoaderContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmsetpath"));
    setWindowTitle(QStringLiteral("Set Paths"));

    auto* Label2 = named(
        new QLabel(QStringLiteral("Browse to directory that holds the Executable you play with."), this), "Label2");
    auto* Label3 =
        named(new QLabel(QStringLiteral("Drive Name:\\Sierra\\Half-life or \\Sierra\\Counter-Strike"), this), "Label3");
    auto* pathCaption = new QLabel(QStringLiteral("Selected Path:"), this);
    m_txtpath = named(new QLineEdit(this), "txtpath");
    pathCaption->setBuddy(m_txtpath);
    auto* Command1 = named(new QPushButton(this), "Command1");
    Command1->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    Command1->setToolTip(QStringLiteral("Browse"));
    auto* Label4 = named(new QLabel(QStringLiteral("Select One:"), this), "Label4");
    m_opthl = named(new QRadioButton(QStringLiteral("Half-Life"), this), "opthl");
    m_optcs = named(new QRadioButton(QStringLiteral("Counter-Strike"), this), "optcs");
    auto* OKButton = named(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    auto* CancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
    OKButton->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &frmsetpath::Command1_Click);
    connect(m_opthl, &QRadioButton::clicked, this, &frmsetpath::opthl_Click);
    connect(m_optcs, &QRadioButton::clicked, this, &frmsetpath::optcs_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmsetpath::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* options = new QHBoxLayout;
    options->addWidget(Label4);
    options->addWidget(m_opthl);
    options->addWidget(m_optcs);
    options->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label2, 0, 0, 1, 3);
    layout->addWidget(Label3, 1, 0, 1, 3);
    layout->addWidget(pathCaption, 2, 0);
    layout->addWidget(m_txtpath, 2, 1);
    layout->addWidget(Command1, 2, 2);
    layout->addLayout(options, 3, 0, 1, 3);
    layout->addLayout(buttons, 4, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(460);

    Form_Load();
}

void frmsetpath::done(int result)
{
    // The flag limits the closing step to one run per showing, however many times done is reached.
    if (!m_closingStepDone) {
        m_closingStepDone = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void frmsetpath::showEvent(QShowEvent* event)
{
    // Each new showing of the same dialog gets its own closing step.
    m_closingStepDone = false;
    QDialog::showEvent(event);
}

void frmsetpath::Form_Load()
{
    const QString& settingsFile = m_context.values.settingsFilePath;
    m_txtpath->setText(setting(ApplicationKeys::AppPath, settingsFile));

    const QString executable = setting(ApplicationKeys::AppName, settingsFile);
    // The stored names are matched without the trailing blank, and the click handler then sets the
    // pending name with the blank, so "hl.exe" read back becomes "hl.exe " to store. Any other
    // value leaves both buttons clear and the pending name empty.
    if (executable == QLatin1String(HalfLifeStored)) {
        m_opthl->setChecked(true);
        opthl_Click();
    } else if (executable == QLatin1String(CounterStrikeStored)) {
        m_optcs->setChecked(true);
        optcs_Click();
    }
    // The run-wide name is the value as read, without the blank.
    m_context.values.executableName = executable;
}

void frmsetpath::Form_Unload()
{
    storePath();
    // The empty path is stored before the warning is shown, so an empty box stores an empty path.
    if (m_txtpath->text().isEmpty())
        warnEmptyPath();
}

void frmsetpath::Command1_Click()
{
    const std::optional<QString> folder =
        m_context.services.folders.browseForFolder(this, QStringLiteral("Select Path to Executable"));
    // A cancelled browse leaves the box as it was; a chosen folder is shown with the separator
    // appended, so the path ends in it.
    if (folder)
        m_txtpath->setText(*folder + folderSeparator());
}

void frmsetpath::OKButton_Click()
{
    storePath();
    // An empty path keeps the dialog open, and the program is not stored.
    if (m_txtpath->text().isEmpty()) {
        warnEmptyPath();
        return;
    }
    // The pending program is stored before the selection is checked, so it is written even when
    // the notice below keeps the dialog open.
    storeSetting(ApplicationKeys::AppName, m_pendingExecutable, m_context.values.settingsFilePath);
    if (!m_opthl->isChecked() && !m_optcs->isChecked()) {
        showNotice(m_context.services.messages, this, QStringLiteral("Select Half-Life or Counter-Strike"));
        return;
    }
    // accept runs done, which stores the path again before the restart is requested.
    accept();
    m_context.requestRestart();
}

void frmsetpath::opthl_Click()
{
    m_pendingExecutable = QString::fromLatin1(HalfLifeExecutable);
}

void frmsetpath::optcs_Click()
{
    m_pendingExecutable = QString::fromLatin1(CounterStrikeExecutable);
}

void frmsetpath::storePath()
{
    storeSetting(ApplicationKeys::AppPath, m_txtpath->text(), m_context.values.settingsFilePath);
}

void frmsetpath::warnEmptyPath()
{
    showInformation(m_context.services.messages, this, QStringLiteral("You must enter Path"),
                    QString::fromLatin1(AppTitles::DialogVariant));
}

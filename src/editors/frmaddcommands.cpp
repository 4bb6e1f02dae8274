/*
 * Builds the "Additional Commands" dialog: one line edit filled from the settings file when the
 * dialog is built, with OK and Cancel below it. OK copies the line into the shared run values and
 * accepts. Every close, whether accept or reject, passes through the overridden done, which writes
 * the line back to the settings file before the dialog closes.
 */
#include "editors/frmaddcommands.h"

#include "core/LoaderContext.h"
#include "core/RunValues.h"
#include "editors/EditorWidgets.h"
#include "settings/Mod1.h"
#include "settings/SettingsKeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmaddcommands::frmaddcommands(LoaderContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), txtcommands(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmaddcommands"));
    setWindowTitle(QStringLiteral("Additional Commands"));
    txtcommands->setObjectName(QStringLiteral("txtcommands"));

    QPushButton* OKButton = makeOkButton(this);
    QPushButton* CancelButton = makeCancelButton(this);
    connect(OKButton, &QPushButton::clicked, this, &frmaddcommands::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Commands:")), 0, 0);
    fields->addWidget(txtcommands, 0, 1);
    fields->addWidget(makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Space Between Commands")), 1, 1);
    fields->addWidget(
        makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Ex. -nomaster -heapsize 256000 -noipx  ")), 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(440, 170);

    // Read under the read section and read key, with the key's default when absent; the text is
    // later written under the write section and write key.
    txtcommands->setText(ReadINI(
        QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(ApplicationKeys::AddCommands.readKey),
        QString::fromLatin1(ApplicationKeys::AddCommands.defaultValue), m_context.values.settingsFilePath));
}

// OK hands the line to the main window; storing it is left to the close that follows.
void frmaddcommands::OKButton_Click()
{
    // Set before accept, because accept ends in done and the caller may read the run values as
    // soon as exec returns.
    m_context.values.additionalCommands = txtcommands->text();
    accept();
}

void frmaddcommands::done(int result)
{
    // QDialog routes accept, reject and the close box through done, so this one write covers all
    // of them, and Cancel stores edits too.
    WriteINI(QString::fromLatin1(SettingsFile::WriteSection),
             QString::fromLatin1(ApplicationKeys::AddCommands.writeKey), txtcommands->text(),
             m_context.values.settingsFilePath);
    // Called after the write so the settings file already holds the line when the dialog's result
    // is reported.
    QDialog::done(result);
}

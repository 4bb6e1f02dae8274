/*
 * Edits one line of extra commands held in the settings file. The constructor fills the line from
 * the stored value, OK emits it and then accepts, and done writes the current line back on every
 * close before closing. Because the write lives in done, even Cancel stores what was typed.
 */
#include "widgets/editors/AdditionalCommandsDialog.h"

#include "logic/settings/SettingsKeys.h"
#include "widgets/files/FileFailureMessages.h"
#include "widgets/kit/WidgetFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AdditionalCommandsDialog::AdditionalCommandsDialog(const QString& settingsFilePath, MessageService& messages,
                                                   QWidget* parent)
    : QDialog(parent), m_settingsFilePath(settingsFilePath), m_messages(messages),
      m_commandsEdit(makeOneLineBox("txtcommands", this))
{
    setObjectName(QStringLiteral("frmaddcommands"));
    setWindowTitle(QStringLiteral("Additional Commands"));

    QPushButton* okButton = makeOkButton(this);
    QPushButton* cancelButton = makeCancelButton(this);
    // OK hands the line over; storing it is left to the close that follows.
    connect(okButton, &QPushButton::clicked, this, [this] {
        // The signal is emitted before accept, so a receiver gets the line while the dialog is
        // still open.
        emit commandsAccepted(m_commandsEdit->text());
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    letEnterAlwaysMeanOk(this);

    auto* fields = new QGridLayout;
    fields->addWidget(makeLabel("Label1", QStringLiteral("Commands:"), this), 0, 0);
    fields->addWidget(m_commandsEdit, 0, 1);
    fields->addWidget(makeLabel("Label3", QStringLiteral("Space Between Commands"), this), 1, 1);
    fields->addWidget(makeLabel("Label2", QStringLiteral("Ex. -nomaster -heapsize 256000 -noipx  "), this), 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(440, 170);

    m_commandsEdit->setText(readSetting(ApplicationKeys::AdditionalCommands, m_settingsFilePath));
}

void AdditionalCommandsDialog::done(int result)
{
    // A failed write is only reported; the base done still runs, so the dialog closes with the
    // line unsaved.
    showWriteFailure(m_messages, this,
                     writeSetting(ApplicationKeys::AdditionalCommands, m_commandsEdit->text(), m_settingsFilePath));
    QDialog::done(result);
}

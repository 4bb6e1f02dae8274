#pragma once

#include <QDialog>

class MessageService;
class QLineEdit;

// "Additional Commands": one line of extra options for the game's command line. Every close,
// Cancel and the close box included, stores the line in the settings file; only OK also hands it
// over for the next launch. A line that cannot be stored is reported, and the dialog closes all
// the same.
class AdditionalCommandsDialog final : public QDialog {
    Q_OBJECT
public:
    AdditionalCommandsDialog(const QString& settingsFilePath, MessageService& messages, QWidget* parent);

    void done(int result) override;

signals:
    // OK: the line the next launch is to use.
    void commandsAccepted(const QString& commands);

private:
    QString m_settingsFilePath;
    MessageService& m_messages;
    QLineEdit* m_commandsEdit;
};

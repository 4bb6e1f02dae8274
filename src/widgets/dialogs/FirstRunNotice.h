#pragma once

#include <QDialog>

class MessageService;
class QCheckBox;

// The first-run notice. Start-up shows it until the user has ticked that it was read; Ok records
// the tick in the settings file (a failed save is reported, and the notice closes all the same),
// the close box records nothing.
class FirstRunNotice : public QDialog {
    Q_OBJECT
public:
    // programFolder holds the pictures; settingsFilePath is where the tick is recorded.
    FirstRunNotice(const QString& programFolder, const QString& settingsFilePath, MessageService& messages,
                   QWidget* parent = nullptr);

private:
    void recordAndClose();

    QString m_settingsFilePath;
    MessageService& m_messages;
    QCheckBox* m_readCheck = nullptr;
};

#pragma once

#include <QDialog>

class QCheckBox;

// The first-run notice. Start-up shows it until the user has ticked that it was read; Ok records
// the tick in the settings file, the close box records nothing.
class FirstRunNotice : public QDialog {
    Q_OBJECT
public:
    // programFolder holds the pictures; settingsFilePath is where the tick is recorded.
    FirstRunNotice(const QString& programFolder, const QString& settingsFilePath, QWidget* parent = nullptr);

private:
    void recordAndClose();

    QString m_settingsFilePath;
    QCheckBox* m_readCheck = nullptr;
};

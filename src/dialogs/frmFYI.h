#pragma once

#include <QDialog>

struct RunValues;
class QCheckBox;

// The first-run notice. Start-up shows it until the user has ticked that it was read; Ok records
// the tick in the settings file, the close box records nothing.
class frmFYI : public QDialog {
    Q_OBJECT
public:
    explicit frmFYI(const RunValues& values, QWidget* parent = nullptr);

private:
    void Command1_Click();

    const RunValues& m_values;
    QCheckBox* m_chkterm = nullptr;
};

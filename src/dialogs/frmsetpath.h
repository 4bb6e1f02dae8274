#pragma once

#include <QDialog>

struct LoaderContext;
class QLineEdit;
class QRadioButton;

// The game path dialog: where the game is installed and which program plays it. The path is
// stored on every close, Cancel included; a successful OK also stores the program and restarts
// the main window so that it reloads everything from the new path.
class frmsetpath : public QDialog {
    Q_OBJECT
public:
    explicit frmsetpath(LoaderContext& context, QWidget* parent = nullptr);

    // Every way of closing (OK, Cancel, the close box, Escape) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    void OKButton_Click();
    void opthl_Click();
    void optcs_Click();

    void storePath();
    void warnEmptyPath();

    LoaderContext& m_context;
    QLineEdit* m_txtpath = nullptr;
    QRadioButton* m_opthl = nullptr;
    QRadioButton* m_optcs = nullptr;
    QString m_pendingExecutable;
    bool m_closingStepDone = false;
};

#pragma once

#include <QDialog>

struct LoaderContext;
class QLineEdit;

// "Additional Commands": one line of extra options for the game's command line. Every close,
// Cancel and the close box included, stores the line in the settings file; only OK also hands it
// to the main window for the next launch.
class frmaddcommands final : public QDialog {
    Q_OBJECT
public:
    frmaddcommands(LoaderContext& context, QWidget* parent);

    void done(int result) override;

private:
    void OKButton_Click();

    LoaderContext& m_context;
    QLineEdit* txtcommands;
};

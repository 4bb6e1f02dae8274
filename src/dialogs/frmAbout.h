#pragma once

#include <QDialog>

struct LoaderContext;

// The About box: credits, and links to the bot's site, the mod's site and a mail to the author.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(LoaderContext& context, QWidget* parent = nullptr);

private:
    void Label2_Click();
    void lblDisclaimer_Click();
    void Label5_Click();

    LoaderContext& m_context;
};

/*
 * Builds a read-only dialog that shows the given text with a Copy button and a Close button. Copy
 * is enabled only when copyable is true and puts the same text on the clipboard; Close accepts.
 */
#include "widgets/dialogs/LaunchCommandDialog.h"

#include "widgets/kit/WidgetFactory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LaunchCommandDialog::LaunchCommandDialog(const QString& text, bool copyable, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmlaunchcommand"));
    setWindowTitle(QStringLiteral("Launch Command"));

    auto* caption = makeLabel("lblLaunchCommand", QStringLiteral("Play will run:"), this);
    auto* line = makeNamed<QPlainTextEdit>("txtlaunchcommand", this);
    line->setPlainText(text);
    line->setReadOnly(true);
    // Tab moves focus instead of inserting a tab, because the box is read-only and Tab must reach
    // the buttons.
    line->setTabChangesFocus(true);
    caption->setBuddy(line);
    auto* copyButton = makeButton("cmdcopy", QStringLiteral("&Copy"), this);
    copyButton->setEnabled(copyable);
    QPushButton* closeButton = makeButton("cmdclose", QStringLiteral("Close"), this);
    closeButton->setDefault(true);
    // The box opens on "Close", so that Enter closes it; Tab reaches the line and Copy.
    closeButton->setFocus();

    // The lambda captures the text by value, so Copy still has it after the constructor's argument
    // is gone.
    connect(copyButton, &QPushButton::clicked, this, [text] { QGuiApplication::clipboard()->setText(text); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(line);
    layout->addLayout(buttons);
    resize(560, 200);
}

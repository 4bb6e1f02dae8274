/*
 * Loads the message of the day into one text box and writes it back through WidgetFiles, passing
 * along the text first read so that saving can keep a file that held one empty line.
 */
#include "widgets/editors/MotdEditor.h"

#include "widgets/kit/WidgetFactory.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

MotdEditor::MotdEditor(const QString& gameFolder, MessageService& messages, QWidget* parent)
    : FileEditorDialog(QStringLiteral("frmmotd"), QStringLiteral("Change MOTD"), QStringLiteral("Save MOTD?"), messages,
                       parent),
      m_files(messages, this), m_motdFile(gameFolder + QStringLiteral("dod\\motd.txt")),
      m_motdBox(makeLongTextBox("txtmotd", this))
{
    // Tab moves on to the next control instead of typing a tab character into the message.
    m_motdBox->setTabChangesFocus(true);
    QLabel* hint = makeLabel("Label1", QStringLiteral("Change and Press Save"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_motdBox);
    layout->addLayout(makeSaveOkCancelRow());
    orderTabStops({m_motdBox});
    letEnterAlwaysMeanOk(this);
    resize(520, 400);

    // A file that cannot be read leaves the box empty; saving then creates it.
    m_loadedMotd = m_files.loadTextBox(m_motdBox, m_motdFile).value_or(QString());
}

bool MotdEditor::saveFiles()
{
    return m_files.saveTextBox(m_motdBox, m_motdFile, m_loadedMotd);
}

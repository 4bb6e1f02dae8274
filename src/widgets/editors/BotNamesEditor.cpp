/*
 * Edits two name lists, one for each team, each in its own text box loaded from a fixed file under
 * the game folder. The base dialog is given the object name, the title and the save question text,
 * and supplies the Save, OK and Cancel row. saveFiles writes each box to its file and passes along
 * the text that was loaded at start.
 */
#include "widgets/editors/BotNamesEditor.h"

#include "widgets/kit/WidgetFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
// Tab moves focus instead of inserting a tab, so the keyboard can leave each list.
QPlainTextEdit* makeNamesBox(const char* name, QWidget* dialog)
{
    QPlainTextEdit* box = makeLongTextBox(name, dialog);
    box->setTabChangesFocus(true);
    return box;
}
} // namespace

BotNamesEditor::BotNamesEditor(const QString& gameFolder, MessageService& messages, QWidget* parent)
    : FileEditorDialog(QStringLiteral("frmbotnames"), QStringLiteral("Edit Bot Names"),
                       QStringLiteral("Save Bot Names?"), messages, parent),
      m_files(messages, this), m_alliedFile(gameFolder + QStringLiteral("dod\\zuravare\\allied_names.txt")),
      m_axisFile(gameFolder + QStringLiteral("dod\\zuravare\\axis_names.txt")),
      m_alliedNames(makeNamesBox("txtallied", this)), m_axisNames(makeNamesBox("txtaxis", this))
{
    auto* boxes = new QGridLayout;
    boxes->addWidget(makeLabel("Label1", QStringLiteral("Allied"), this), 0, 0);
    boxes->addWidget(makeLabel("Label2", QStringLiteral("Axis"), this), 0, 1);
    boxes->addWidget(m_alliedNames, 1, 0);
    boxes->addWidget(m_axisNames, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(makeSaveOkCancelRow());
    orderTabStops({m_alliedNames, m_axisNames});
    letEnterAlwaysMeanOk(this);
    resize(520, 440);

    // Each file that cannot be read is reported once and leaves its box empty.
    m_loadedAllied = m_files.loadTextBox(m_alliedNames, m_alliedFile).value_or(QString());
    m_loadedAxis = m_files.loadTextBox(m_axisNames, m_axisFile).value_or(QString());
}

// Both files are attempted, so one that cannot be written does not hold back the other.
bool BotNamesEditor::saveFiles()
{
    const bool alliedSaved = m_files.saveTextBox(m_alliedNames, m_alliedFile, m_loadedAllied);
    const bool axisSaved = m_files.saveTextBox(m_axisNames, m_axisFile, m_loadedAxis);
    return alliedSaved && axisSaved;
}

#include "editors/frmbotnames.h"

#include "core/LoaderContext.h"
#include "core/RunValues.h"
#include "editors/EditorWidgets.h"
#include "editors/StoredGameFolder.h"
#include "platform/Services.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
QPlainTextEdit* makeNamesBox(QWidget* dialog, const QString& name)
{
    auto* box = new QPlainTextEdit(dialog);
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    // A word wider than the box runs past its edge: breaking a word of a megabyte takes minutes.
    box->setWordWrapMode(QTextOption::WordWrap);
    return box;
}
} // namespace

frmbotnames::frmbotnames(LoaderContext& context, QWidget* parent)
    : FileEditorDialog(QStringLiteral("frmbotnames"), QStringLiteral("Edit Bot Names"),
                       QStringLiteral("Save Bot Names?"), context.services.messages, parent),
      m_files(context.services.messages, this), txtallied(makeNamesBox(this, QStringLiteral("txtallied"))),
      txtaxis(makeNamesBox(this, QStringLiteral("txtaxis")))
{
    const QString gameFolder = storedGameFolder(context.values.settingsFilePath);
    m_alliedFile = gameFolder + QStringLiteral("dod\\zuravare\\allied_names.txt");
    m_axisFile = gameFolder + QStringLiteral("dod\\zuravare\\axis_names.txt");

    auto* boxes = new QGridLayout;
    boxes->addWidget(makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Allied")), 0, 0);
    boxes->addWidget(makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Axis")), 0, 1);
    boxes->addWidget(txtallied, 1, 0);
    boxes->addWidget(txtaxis, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(makeSaveOkCancelRow());
    orderTabStops({txtallied, txtaxis});
    resize(520, 440);

    // Each file that cannot be read is reported once and leaves its box empty.
    m_files.LoadTextBox(txtallied, m_alliedFile);
    m_files.LoadTextBox(txtaxis, m_axisFile);
}

// Both files are attempted, so one that cannot be written does not hold back the other.
bool frmbotnames::saveFiles()
{
    const bool alliedSaved = m_files.SaveTextBox(txtallied, m_alliedFile);
    const bool axisSaved = m_files.SaveTextBox(txtaxis, m_axisFile);
    return alliedSaved && axisSaved;
}

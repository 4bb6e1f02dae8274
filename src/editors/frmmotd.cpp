#include "editors/frmmotd.h"

#include "core/LoaderContext.h"
#include "core/RunValues.h"
#include "editors/EditorWidgets.h"
#include "editors/StoredGameFolder.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

frmmotd::frmmotd(LoaderContext& context, QWidget* parent)
    : FileEditorDialog(QStringLiteral("frmmotd"), QStringLiteral("Change MOTD"), QStringLiteral("Save MOTD?"),
                       context.services.messages, parent),
      m_files(context.services.messages, this),
      m_motdFile(storedGameFolder(context.values.settingsFilePath) + QStringLiteral("dod\\motd.txt")),
      txtmotd(new QPlainTextEdit(this))
{
    txtmotd->setObjectName(QStringLiteral("txtmotd"));
    txtmotd->setTabChangesFocus(true);
    // A word wider than the box runs past its edge: breaking a word of a megabyte takes minutes.
    txtmotd->setWordWrapMode(QTextOption::WordWrap);
    QLabel* hint = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Change and Press Save"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(txtmotd);
    layout->addLayout(makeSaveOkCancelRow());
    orderTabStops({txtmotd});
    resize(520, 400);

    // A file that cannot be read leaves the box empty; saving then creates it.
    m_files.LoadTextBox(txtmotd, m_motdFile);
}

bool frmmotd::saveFiles()
{
    return m_files.SaveTextBox(txtmotd, m_motdFile);
}

#pragma once

#include "widgets/editors/FileEditorDialog.h"
#include "widgets/files/WidgetFiles.h"

class QPlainTextEdit;

// "Edit Bot Names": the two lists the bots' names are drawn from, one name a line, in the bot
// add-on's folder under the game folder. Each file is edited as free text.
class BotNamesEditor final : public FileEditorDialog {
    Q_OBJECT
public:
    // gameFolder: the game folder as the settings file holds it now.
    BotNamesEditor(const QString& gameFolder, MessageService& messages, QWidget* parent);

protected:
    bool saveFiles() override;

private:
    WidgetFiles m_files;
    QString m_alliedFile;
    QString m_axisFile;
    // The files' texts when the boxes were filled from them.
    QString m_loadedAllied;
    QString m_loadedAxis;
    QPlainTextEdit* m_alliedNames;
    QPlainTextEdit* m_axisNames;
};

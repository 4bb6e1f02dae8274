#pragma once

#include "editors/FileEditorDialog.h"
#include "settings/Mod1.h"

struct LoaderContext;
class QPlainTextEdit;

// "Edit Bot Names": the two lists the bots' names are drawn from, one name a line, in the bot
// add-on's folder under the game folder. Each file is edited as free text.
class frmbotnames final : public FileEditorDialog {
    Q_OBJECT
public:
    frmbotnames(LoaderContext& context, QWidget* parent);

protected:
    bool saveFiles() override;

private:
    Mod1 m_files;
    QString m_alliedFile;
    QString m_axisFile;
    QPlainTextEdit* txtallied;
    QPlainTextEdit* txtaxis;
};

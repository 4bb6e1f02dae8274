#pragma once

#include "editors/FileEditorDialog.h"
#include "settings/Mod1.h"

struct LoaderContext;
class QPlainTextEdit;

// "Change MOTD": the game's message of the day, "dod\motd.txt" under the game folder, edited as
// one block of text.
class frmmotd final : public FileEditorDialog {
    Q_OBJECT
public:
    frmmotd(LoaderContext& context, QWidget* parent);

protected:
    bool saveFiles() override;

private:
    Mod1 m_files;
    QString m_motdFile;
    QPlainTextEdit* txtmotd;
};

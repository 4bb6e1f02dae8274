#pragma once

#include "widgets/editors/FileEditorDialog.h"
#include "widgets/files/WidgetFiles.h"

class QPlainTextEdit;

// "Change MOTD": the game's message of the day, "dod\motd.txt" under the game folder, edited as
// one block of text.
class MotdEditor final : public FileEditorDialog {
    Q_OBJECT
public:
    // gameFolder: the game folder as the settings file holds it now.
    MotdEditor(const QString& gameFolder, MessageService& messages, QWidget* parent);

protected:
    bool saveFiles() override;

private:
    WidgetFiles m_files;
    QString m_motdFile;
    QString m_loadedMotd; // the file's text when the box was filled from it
    QPlainTextEdit* m_motdBox;
};

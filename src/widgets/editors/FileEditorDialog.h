#pragma once

#include <QDialog>

#include <initializer_list>

class MessageService;
class QHBoxLayout;
class QPushButton;

// The frame the editors of game files share. "Save" writes the files and leaves the dialog open.
// "OK" asks first: on Yes it writes them and closes, on No it closes without writing. "Cancel",
// Escape and the close box close without writing. A write that fails has already been reported
// and keeps the dialog open, so nothing typed is lost.
class FileEditorDialog : public QDialog {
    Q_OBJECT
protected:
    FileEditorDialog(const QString& formName, const QString& caption, const QString& saveQuestion,
                     MessageService& messages, QWidget* parent);

    // Writes the edited files, reporting any failure itself; true when everything was written.
    virtual bool saveFiles() = 0;
    // What OK does after a confirmed save, just before the dialog closes.
    virtual void afterConfirmedSave() {}

    // "Save" on the left, "OK" and "Cancel" on the right.
    QHBoxLayout* makeSaveOkCancelRow();
    // The order of the Tab key: the editor's controls as given, then "Save", "OK" and "Cancel".
    // The dialog opens with the focus on the first of the editor's controls.
    void orderTabStops(std::initializer_list<QWidget*> editorControls);

private:
    void saveAndClose();

    MessageService& m_messages;
    QString m_saveQuestion;
    QPushButton* m_saveButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

/*
 * Holds what the file editor dialogs share: the Save, OK and Cancel buttons, their row and tab
 * order, and the OK flow. Save writes the files and leaves the dialog open. OK asks the save
 * question; a yes saves, runs afterConfirmedSave and accepts, while a no rejects.
 */
#include "editors/FileEditorDialog.h"

#include "core/Notify.h"
#include "editors/EditorWidgets.h"

#include <QHBoxLayout>
#include <QPushButton>

FileEditorDialog::FileEditorDialog(const QString& formName, const QString& caption, const QString& saveQuestion,
                                   MessageService& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_saveQuestion(saveQuestion),
      Command1(makeButton(this, QStringLiteral("Command1"), QStringLiteral("Save"))), OKButton(makeOkButton(this)),
      CancelButton(makeCancelButton(this))
{
    setObjectName(formName);
    setWindowTitle(caption);
    connect(Command1, &QPushButton::clicked, this, &FileEditorDialog::Command1_Click);
    connect(OKButton, &QPushButton::clicked, this, &FileEditorDialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QHBoxLayout* FileEditorDialog::makeSaveOkCancelRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(Command1);
    // The stretch separates Save on the left from OK and Cancel on the right.
    row->addStretch();
    row->addWidget(OKButton);
    row->addWidget(CancelButton);
    return row;
}

void FileEditorDialog::orderTabStops(std::initializer_list<QWidget*> editorControls)
{
    // The buttons were made before the editor's controls, and the dialog would open on "Save".
    if (editorControls.size() > 0)
        (*editorControls.begin())->setFocus();
    // Editor controls are chained in the given order, and Save, OK and Cancel follow the last of
    // them.
    QWidget* previous = nullptr;
    for (QWidget* control : editorControls) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    for (QWidget* button : {Command1, OKButton, CancelButton}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

void FileEditorDialog::Command1_Click()
{
    saveFiles();
}

void FileEditorDialog::OKButton_Click()
{
    if (!askYesNo(m_messages, this, m_saveQuestion)) {
        reject();
        return;
    }
    // A failed save keeps the dialog open so the edits are not lost; afterConfirmedSave runs only
    // after a save that succeeded.
    if (!saveFiles())
        return;
    afterConfirmedSave();
    accept();
}

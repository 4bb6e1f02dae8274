/*
 * Gives the file editors their Save, OK and Cancel buttons and wires them to the subclass's
 * saveFiles and afterConfirmedSave. A subclass lays out its own controls, adds the row from
 * makeSaveOkCancelRow and then calls orderTabStops, which puts the three buttons last in the Tab
 * order after those controls.
 */
#include "widgets/editors/FileEditorDialog.h"

#include "widgets/kit/WidgetFactory.h"
#include "widgets/services/Messages.h"

#include <QHBoxLayout>
#include <QPushButton>

FileEditorDialog::FileEditorDialog(const QString& formName, const QString& caption, const QString& saveQuestion,
                                   MessageService& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_saveQuestion(saveQuestion),
      m_saveButton(makeButton("Command1", QStringLiteral("Save"), this)), m_okButton(makeOkButton(this)),
      m_cancelButton(makeCancelButton(this))
{
    setObjectName(formName);
    setWindowTitle(caption);
    // saveFiles is virtual, so the subclass's override runs; its result is dropped here, since a
    // failure has already been reported and Save keeps the dialog open either way.
    connect(m_saveButton, &QPushButton::clicked, this, &FileEditorDialog::saveFiles);
    connect(m_okButton, &QPushButton::clicked, this, &FileEditorDialog::saveAndClose);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QHBoxLayout* FileEditorDialog::makeSaveOkCancelRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(m_saveButton);
    row->addStretch();
    row->addWidget(m_okButton);
    row->addWidget(m_cancelButton);
    return row;
}

void FileEditorDialog::orderTabStops(std::initializer_list<QWidget*> editorControls)
{
    // The buttons were made before the editor's controls, and the dialog would open on "Save".
    if (editorControls.size() > 0)
        (*editorControls.begin())->setFocus();
    QWidget* previous = nullptr;
    for (QWidget* control : editorControls) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    for (QWidget* button : {m_saveButton, m_okButton, m_cancelButton}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

void FileEditorDialog::saveAndClose()
{
    if (!askYesNo(m_messages, this, m_saveQuestion)) {
        reject();
        return;
    }
    // A failed write keeps the dialog open; afterConfirmedSave runs only once every file was
    // written, and before accept closes the dialog.
    if (!saveFiles())
        return;
    afterConfirmedSave();
    accept();
}

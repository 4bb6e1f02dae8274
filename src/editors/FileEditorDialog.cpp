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
    row->addStretch();
    row->addWidget(OKButton);
    row->addWidget(CancelButton);
    return row;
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
    if (!saveFiles())
        return;
    afterConfirmedSave();
    accept();
}

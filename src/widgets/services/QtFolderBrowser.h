/*
 * The FolderBrowser the running program uses, built on Qt's file dialog.
 */
#pragma once

#include "widgets/services/FolderBrowser.h"

class QtFolderBrowser final : public FolderBrowser {
public:
    std::optional<QString> browseForFolder(QWidget* owner, const QString& title, const QString& startFolder) override;
};

#pragma once

#include <QString>

#include <optional>

class QWidget;

// Lets the user pick an existing folder, starting in startFolder (the home folder when that is
// empty), with hidden folders shown. Returns the folder's path as the platform writes it, or
// nothing when the user cancels.
class FolderBrowser {
public:
    virtual ~FolderBrowser() = default;
    virtual std::optional<QString> browseForFolder(QWidget* owner, const QString& title,
                                                   const QString& startFolder) = 0;
};

#pragma once

#include <QString>

class QWidget;

// Hands a file, a web address or a mail address to the desktop, which opens it with its
// default program. The file is a bare name found in the given folder; an address ignores
// the folder. Returns at once and reports nothing.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    virtual void open(QWidget* owner, const QString& fileOrAddress, const QString& folder) = 0;
};

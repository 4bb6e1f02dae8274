#pragma once

#include <QDialog>

// Shows, read-only, the command line that Play will run, so that a player can see it before
// running it or copy it into a shell or a service file. When there is nothing to run, it shows
// why instead, and there is nothing to copy.
class LaunchCommandDialog : public QDialog {
    Q_OBJECT
public:
    LaunchCommandDialog(const QString& text, bool copyable, QWidget* parent = nullptr);
};

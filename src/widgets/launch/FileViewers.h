#pragma once

#include <QObject>

class ClickableLabel;
class QAbstractButton;
class QAction;
struct ViewedFile;
struct WindowContext;

// Connects the file viewer buttons, menu items and web links of the main window; each click
// hands its file or address and folder to the desktop, and nothing else happens.
class FileViewers : public QObject {
    Q_OBJECT
public:
    FileViewers(WindowContext& context, QObject* parent);

private:
    void open(const ViewedFile& file);
    void openOnClick(QAbstractButton* button, const ViewedFile& file);
    void openOnClick(QAction* menuItem, const ViewedFile& file);
    void openOnClick(ClickableLabel* link, const ViewedFile& file);

    WindowContext& m_context;
};

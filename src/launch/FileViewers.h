#pragma once

#include <QObject>

struct FileViewerAction;
struct LoaderContext;

// Connects the file viewer buttons, menu items and web links of the main window; each click
// hands its file or address and folder to the desktop, and nothing else happens.
class FileViewers : public QObject {
    Q_OBJECT
public:
    FileViewers(LoaderContext& context, QObject* parent);

private:
    void open(const FileViewerAction& action);
    void connectClick(QObject* control, const FileViewerAction& action);

    LoaderContext& m_context;
};

#pragma once

#include <QObject>

struct WindowContext;

// The menu items that open the game path dialog and the About box.
class SetupMenus : public QObject {
    Q_OBJECT
public:
    SetupMenus(WindowContext& context, QObject* parent);

private:
    void showAboutBox();

    WindowContext& m_context;
};

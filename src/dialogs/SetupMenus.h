#pragma once

#include <QObject>

struct LoaderContext;

// The menu items that open the game path dialog and the About box.
class SetupMenus : public QObject {
    Q_OBJECT
public:
    SetupMenus(LoaderContext& context, QObject* parent);

private:
    void mnusetpaths_Click();
    void mnuabout_Click();

    LoaderContext& m_context;
};

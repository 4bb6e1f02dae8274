#pragma once

#include <QObject>

struct LoaderContext;

// Opens the content editors from the main window's menu, and the map cycle editor also from the
// "Map Cycle" tab (the panel shown stays as it is). Each opening builds the dialog afresh from
// the files and waits for it to close.
class EditorMenus final : public QObject {
    Q_OBJECT
public:
    EditorMenus(LoaderContext& context, QObject* parent);

private:
    template <typename Editor> void openModally();

    LoaderContext& m_context;
};

#include "core/FileListBox.h"
#include "core/MainControls.h"
#include "core/WindowParts.h"

#include <QListWidget>

namespace {
template <class List> List* hidden(List* list, const char* name)
{
    list->setObjectName(QLatin1String(name));
    list->hide();
    return list;
}
} // namespace

void buildHiddenLists(MainControls& c, QWidget* surface)
{
    c.lstbotsdata = hidden(new QListWidget(surface), "lstbotsdata");
    c.lstcurrentmapcycle = hidden(new QListWidget(surface), "lstcurrentmapcycle");
    c.lstfileoutput = hidden(new QListWidget(surface), "lstfileoutput");
    c.lstzorvobotdefault = hidden(new QListWidget(surface), "lstzorvobotdefault");
    c.lstrandallied = hidden(new QListWidget(surface), "lstrandallied");
    c.lstrandaxis = hidden(new QListWidget(surface), "lstrandaxis");
    c.File1 = hidden(new FileListBox(QStringLiteral("*.bsp"), surface), "File1");
}

/*
 * Creates the window's hidden data lists: six DataListBox objects and one FileListBox filtered to
 * "*.bsp". Each is a child of the surface, is named after its MainControls member, and is hidden,
 * so it holds data without being shown.
 */
#include "core/DataListBox.h"
#include "core/FileListBox.h"
#include "core/MainControls.h"
#include "core/WindowParts.h"

namespace {
// Names and hides any list type and returns it unchanged, so the call can sit inside an
// assignment.
template <class List> List* hidden(List* list, const char* name)
{
    list->setObjectName(QLatin1String(name));
    list->hide();
    return list;
}
} // namespace

void buildHiddenLists(MainControls& c, QWidget* surface)
{
    c.lstbotsdata = hidden(new DataListBox(surface), "lstbotsdata");
    c.lstcurrentmapcycle = hidden(new DataListBox(surface), "lstcurrentmapcycle");
    c.lstfileoutput = hidden(new DataListBox(surface), "lstfileoutput");
    c.lstzorvobotdefault = hidden(new DataListBox(surface), "lstzorvobotdefault");
    c.lstrandallied = hidden(new DataListBox(surface), "lstrandallied");
    c.lstrandaxis = hidden(new DataListBox(surface), "lstrandaxis");
    c.File1 = hidden(new FileListBox(QStringLiteral("*.bsp"), surface), "File1");
}

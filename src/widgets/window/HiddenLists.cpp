/*
 * Creates the window's invisible list boxes, which only hold data for other code, and stores each
 * of them in MainControls.
 */
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/WindowParts.h"

namespace {
// Hides the list and passes it back, so each creation fits in one assignment.
template <class List> List* hidden(List* list)
{
    list->hide();
    return list;
}
} // namespace

void buildHiddenLists(MainControls& c, QWidget* surface)
{
    c.rosterDataLines = hidden(makeNamed<DataListBox>("lstbotsdata", surface));
    c.currentMapCycle = hidden(makeNamed<DataListBox>("lstcurrentmapcycle", surface));
    c.configPreview = hidden(makeNamed<DataListBox>("lstfileoutput", surface));
    c.defaultBotConfig = hidden(makeNamed<DataListBox>("lstzorvobotdefault", surface));
    c.alliedNamePool = hidden(makeNamed<DataListBox>("lstrandallied", surface));
    c.axisNamePool = hidden(makeNamed<DataListBox>("lstrandaxis", surface));
    // The pattern limits the listing to .bsp files in whatever folder setPath later gives it.
    c.installedMaps = hidden(makeNamed<FileListBox>("File1", QStringLiteral("*.bsp"), surface));
}

/*
 * Marks each row of a map list when it is needed: marksOf asks for the row's marks,
 * initStyleOption turns them into bold text or a grey colour, and helpEvent turns them into a
 * tooltip.
 */
#include "widgets/editors/MapMarkDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

MapMarkDelegate::MapMarkDelegate(Rows rows, const WaypointFiles& waypoints, QObject* parent)
    : QStyledItemDelegate(parent), m_rows(rows), m_waypoints(waypoints)
{
}

MapMarks MapMarkDelegate::marksOf(const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // Only cycle entries pass their row, because entry 0 of a cycle is the start map; map file
    // names are judged by their text alone.
    return m_rows == Rows::CycleEntries ? cycleEntryMarks(index.row(), text, m_waypoints)
                                        : installedMapMarks(text, m_waypoints);
}

void MapMarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const MapMarks marks = marksOf(index);
    if (marks.startMap) {
        option->font.setBold(true);
        // The metrics are rebuilt from the bold font, so the row is measured with the font it is
        // drawn in.
        option->fontMetrics = QFontMetrics(option->font);
    }
    // The grey of disabled text; a selected row keeps the highlight's own text colour.
    if (marks.noWaypointFile)
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Disabled, QPalette::Text));
}

bool MapMarkDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const QString toolTip = mapMarksToolTip(marksOf(index));
        if (!toolTip.isEmpty()) {
            // Passing the row's rectangle lets the tooltip close once the mouse leaves that row;
            // returning true marks the event as handled.
            QToolTip::showText(event->globalPos(), toolTip, view->viewport(), view->visualRect(index));
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

#pragma once

#include "logic/mapcycle/MapMarks.h"

#include <QStyledItemDelegate>

// Draws the marks of a list of maps: the start map in bold, a map without a waypoint file in
// grey, and a tooltip that explains them. A row's marks are worked out from its place and text
// when it is drawn or its tooltip is asked for, so they follow every change of the list, and the
// rows out of sight cost nothing.
class MapMarkDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Rows {
        CycleEntries, // map names, entry 0 the start map
        MapFiles,     // map file names such as "anzio.bsp"
    };

    MapMarkDelegate(Rows rows, const WaypointFiles& waypoints, QObject* parent);

    // Public, so that a test can see the font and colour a row is drawn with.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    MapMarks marksOf(const QModelIndex& index) const;

    Rows m_rows;
    WaypointFiles m_waypoints;
};

#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QMainWindow;

// One widget of a window as a plain window copies it: the nearest standard Qt kind, where it
// sits and whether it is hidden, but none of its content.
// The kind of the window's central widget.
inline constexpr char CentralKind[] = "central";

struct WidgetShape {
    QByteArray kind;
    int parent = -1; // index of the parent's shape; -1 for the window itself
    QRect geometry;
    bool hidden = false;
    QString caption; // the text a label, button or frame shows
};

struct WidgetCensus {
    QSize windowSize;
    QFont windowFont;
    QList<WidgetShape> shapes; // parents before their children
};

// The widgets of a shown main window. A control that builds its own inner widgets (a list, a
// combo box, a text box) counts as one, as a fresh control of its kind builds the same inner
// widgets again.
WidgetCensus takeWidgetCensus(const QMainWindow* window);

// The census as lines of text, and back.
QByteArray censusText(const WidgetCensus& census);
WidgetCensus censusFromText(const QByteArray& text);

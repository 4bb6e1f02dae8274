/*
 * Rebuilds a window from a WidgetCensus using stock Qt widgets, one widget per shape and in the
 * census's order. Each shape's parent is looked up by its index among the widgets already built. A
 * top-level menu bar and the central widget are handed to QMainWindow instead of being placed by
 * geometry.
 */
#include "PlainWindow.h"

#include "WidgetCensus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {
// Only kinds that show text receive the caption. Unknown kinds, including a QMenuBar below the top
// level and "QWidget" itself, become a plain QWidget.
QWidget* newWidget(const QByteArray& kind, const QString& caption, QWidget* parent)
{
    if (kind == "QPlainTextEdit")
        return new QPlainTextEdit(parent);
    if (kind == "QTextEdit")
        return new QTextEdit(parent);
    if (kind == "QListWidget")
        return new QListWidget(parent);
    if (kind == "QListView")
        return new QListView(parent);
    if (kind == "QComboBox")
        return new QComboBox(parent);
    if (kind == "QLineEdit")
        return new QLineEdit(parent);
    if (kind == "QPushButton")
        return new QPushButton(caption, parent);
    if (kind == "QRadioButton")
        return new QRadioButton(caption, parent);
    if (kind == "QCheckBox")
        return new QCheckBox(caption, parent);
    if (kind == "QLabel")
        return new QLabel(caption, parent);
    if (kind == "QMenu")
        return new QMenu(parent);
    if (kind == "QGroupBox")
        return new QGroupBox(caption, parent);
    if (kind == "QFrame")
        return new QFrame(parent);
    return new QWidget(parent);
}
} // namespace

std::unique_ptr<QMainWindow> buildPlainWindow(const WidgetCensus& census)
{
    auto window = std::make_unique<QMainWindow>();
    window->setFont(census.windowFont);
    QList<QWidget*> built;
    built.reserve(census.shapes.size());
    for (const WidgetShape& shape : census.shapes) {
        // built mirrors census.shapes one to one, so this lookup needs every parent to come before
        // its children.
        QWidget* parent = shape.parent < 0 ? window.get() : built[shape.parent];
        QWidget* widget = nullptr;
        // Only a menu bar directly under the window becomes the window's menu bar.
        if (shape.parent < 0 && shape.kind == "QMenuBar") {
            widget = new QMenuBar(window.get());
            window->setMenuBar(static_cast<QMenuBar*>(widget));
        } else if (shape.kind == CentralKind) {
            // The central widget gets only a minimum size because QMainWindow's layout places it,
            // and a geometry set here would be overridden.
            widget = new QWidget(window.get());
            widget->setMinimumSize(shape.geometry.size());
            window->setCentralWidget(widget);
        } else {
            widget = newWidget(shape.kind, shape.caption, parent);
            widget->setGeometry(shape.geometry);
        }
        widget->setHidden(shape.hidden);
        // Every widget is appended, the special ones included, so that indices stay aligned with
        // the census.
        built.append(widget);
    }
    window->resize(census.windowSize);
    return window;
}

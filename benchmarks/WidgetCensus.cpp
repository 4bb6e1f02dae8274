/*
 * Records a shown main window's widget tree as a flat list of shapes and converts that list to and
 * from text. takeWidgetCensus walks the children depth first and appends each widget before its
 * own children, so every parent index points backward. A control is recorded without descending
 * into its inner widgets. censusText writes one header line and one line per shape,
 * Base64-encoding the font and captions so that spaces cannot split the space-separated fields.
 * censusFromText reads those lines back.
 */
#include "WidgetCensus.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>

#include <array>

namespace {
// Kinds whose inner widgets are their own business, most derived first.
constexpr std::array<const char*, 11> ControlKinds{"QPlainTextEdit", "QTextEdit", "QListWidget", "QListView",
                                                   "QComboBox",      "QLineEdit", "QPushButton", "QRadioButton",
                                                   "QCheckBox",      "QLabel",    "QMenu"};
// Containers are tried only after every control kind. QWidget comes last and matches any widget.
constexpr std::array<const char*, 4> ContainerKinds{"QMenuBar", "QGroupBox", "QFrame", "QWidget"};

// The first match wins. QListWidget inherits QListView, so it must come first, and QLabel, which
// inherits QFrame, is caught before the container kinds are tried.
QByteArray kindOf(const QWidget* widget, bool& isControl)
{
    for (const char* kind : ControlKinds) {
        if (widget->inherits(kind)) {
            isControl = true;
            return kind;
        }
    }
    isControl = false;
    for (const char* kind : ContainerKinds) {
        if (widget->inherits(kind))
            return kind;
    }
    return "QWidget";
}

QString captionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    return QString();
}

void addChildren(const QWidget* parent, int parentIndex, const QWidget* central, WidgetCensus& census)
{
    for (const QObject* child : parent->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget)
            continue;
        bool isControl = false;
        // The central widget is recorded under CentralKind with isControl left false, so its
        // children are always walked.
        const QByteArray kind = widget == central ? QByteArray(CentralKind) : kindOf(widget, isControl);
        census.shapes.append({kind, parentIndex, widget->geometry(), widget->isHidden(), captionOf(widget)});
        if (!isControl)
            addChildren(widget, int(census.shapes.size()) - 1, central, census);
    }
}
} // namespace

WidgetCensus takeWidgetCensus(const QMainWindow* window)
{
    WidgetCensus census;
    census.windowSize = window->size();
    census.windowFont = window->font();
    addChildren(window, -1, window->centralWidget(), census);
    return census;
}

QByteArray censusText(const WidgetCensus& census)
{
    // The header reads, for example, "window 800 600 " followed by the encoded font. The font's
    // description may hold spaces, hence the Base64.
    QByteArray text = "window " + QByteArray::number(census.windowSize.width()) + ' ' +
                      QByteArray::number(census.windowSize.height()) + ' ' +
                      census.windowFont.toString().toUtf8().toBase64() + '\n';
    for (const WidgetShape& shape : census.shapes) {
        const QRect& g = shape.geometry;
        text += shape.kind + ' ' + QByteArray::number(shape.parent) + ' ' + QByteArray::number(g.x()) + ' ' +
                QByteArray::number(g.y()) + ' ' + QByteArray::number(g.width()) + ' ' + QByteArray::number(g.height()) +
                ' ' + (shape.hidden ? '1' : '0') + ' ' + shape.caption.toUtf8().toBase64() + '\n';
    }
    return text;
}

WidgetCensus censusFromText(const QByteArray& text)
{
    WidgetCensus census;
    // Lines that are neither a four-field "window" line nor an eight-field shape line are skipped,
    // including the empty piece after the final newline. An empty caption encodes as an empty last
    // field, so its line still splits into eight fields.
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 4 && fields[0] == "window") {
            census.windowSize = QSize(fields[1].toInt(), fields[2].toInt());
            census.windowFont.fromString(QString::fromUtf8(QByteArray::fromBase64(fields[3])));
        } else if (fields.size() == 8) {
            census.shapes.append({fields[0], fields[1].toInt(),
                                  QRect(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt()),
                                  fields[6] == "1", QString::fromUtf8(QByteArray::fromBase64(fields[7]))});
        }
    }
    return census;
}

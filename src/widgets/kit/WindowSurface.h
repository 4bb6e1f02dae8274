#pragma once

#include <QColor>
#include <QWidget>

// The main window's surface: the dark ground that its tab row, roster column, panels and
// buttons stand on. It paints its colour itself rather than taking it from its palette, so
// that its controls keep the desktop's own palette, as every control of the desktop does:
// the style then draws each kind and size of control once and reuses the drawing.
class WindowSurface : public QWidget {
    Q_OBJECT
public:
    WindowSurface(const QColor& colour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

/*
 * Fills each exposed area with its own colour; the opaque-paint attribute spares Qt erasing the
 * background first.
 */
#include "widgets/kit/WindowSurface.h"

#include <QPainter>
#include <QPaintEvent>

WindowSurface::WindowSurface(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_colour);
}

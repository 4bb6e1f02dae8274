#include "widgets/kit/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    // A click takes the focus too, so that the focus frame marks the caption chosen last, by
    // whichever means.
    setFocusPolicy(Qt::StrongFocus);
}

bool ClickableLabel::event(QEvent* event)
{
    // A label that can take the focus builds its text document when it is polished; polished
    // without its focus policy, it builds none, and takes the focus all the same.
    if (event->type() != QEvent::Polish)
        return QLabel::event(event);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool handled = QLabel::event(event);
    setFocusPolicy(policy);
    return handled;
}

// The focus only moves the focus frame; the label's own handling would build its text document.
void ClickableLabel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

QSize ClickableLabel::sizeHint() const
{
    const QSize textSize = fontMetrics().size(Qt::TextSingleLine, text());
    return textSize.grownBy(contentsMargins());
}

QSize ClickableLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ClickableLabel::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.drawItemText(contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), text(),
                         foregroundRole());
    if (!hasFocus())
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

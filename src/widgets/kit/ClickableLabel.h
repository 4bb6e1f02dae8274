#pragma once

#include <QLabel>

// A caption that reports clicks, used for the tab row and the web links. It is a stop of the Tab
// key, shows a focus frame while it has the focus, and Space or Enter click it.
//
// It measures and draws its one line of text itself: a label that takes the focus would otherwise
// lay its text out as a rich text document, which costs more than the rest of the label.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

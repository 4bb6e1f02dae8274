#pragma once

#include <QLabel>

// A caption that reports clicks, used for the tab row and the web links. It is a stop of the Tab
// key, shows a focus frame while it has the focus, and Space or Enter click it.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = QString(), QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

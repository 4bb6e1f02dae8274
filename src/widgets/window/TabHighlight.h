#pragma once

#include <QColor>
#include <QObject>

struct MainControls;
class QLabel;
class QWidget;

namespace TabColours {
inline const QColor Plain{255, 255, 255};
inline const QColor Highlighted{255, 255, 0};
} // namespace TabColours

void setTabColour(QLabel* tab, const QColor& colour);

// Highlights the tab caption under the pointer and clears every highlight when the pointer
// moves over the window's own surface. Nothing else changes the colours, so a caption keeps
// its highlight while the pointer moves from it straight onto another control.
class TabHighlighter : public QObject {
    Q_OBJECT
public:
    TabHighlighter(MainControls& controls, QWidget* surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLabel*> m_tabs;
    QWidget* m_surface;
};

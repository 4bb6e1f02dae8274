/*
 * Gives the window's tab captions a hover highlight by filtering mouse moves on the captions and
 * on the surface beneath them. A move over a caption colours that caption, and a move over the
 * bare surface resets every caption. Mouse tracking is switched on so that moves arrive without a
 * button held.
 */
#include "widgets/window/TabHighlight.h"

#include "widgets/kit/ClickableLabel.h"
#include "widgets/window/MainControls.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

void setTabColour(QLabel* tab, const QColor& colour)
{
    QPalette palette = tab->palette();
    palette.setColor(QPalette::WindowText, colour);
    tab->setPalette(palette);
}

TabHighlighter::TabHighlighter(MainControls& controls, QWidget* surface)
    : QObject(surface), m_tabs{controls.botInformationTab, controls.botOptionsTab, controls.gameOptionsTab,
                               controls.dedicatedServerTab, controls.mapCycleTab},
      m_surface(surface)
{
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
    for (QLabel* tab : m_tabs) {
        tab->setMouseTracking(true);
        tab->installEventFilter(this);
    }
}

bool TabHighlighter::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse moves are handled; every other event goes on unfiltered.
    if (event->type() != QEvent::MouseMove)
        return false;
    if (watched == m_surface) {
        for (QLabel* tab : m_tabs)
            setTabColour(tab, TabColours::Plain);
        return false;
    }
    auto* tab = qobject_cast<QLabel*>(watched);
    if (!m_tabs.contains(tab))
        return false;
    setTabColour(tab, TabColours::Highlighted);
    // The move ends at the caption; passed on, it would reach the surface and clear the highlight.
    event->accept();
    return true;
}

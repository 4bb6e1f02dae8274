/*
 * Builds the row of tab captions across the top of the main window and the white line under them.
 * Each tab is a clickable label in the bold window font, placed at its own left offset in twips,
 * with its width taken from its text. The labels are stored in MainControls, where the panel
 * switching and the tab highlighter find them.
 */
#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/Twips.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/kit/WindowFont.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/TabHighlight.h"
#include "widgets/window/WindowParts.h"

#include <QFrame>

namespace {
constexpr int TabTop_twips = 120;
constexpr int TabHeight_twips = 255;
constexpr int LineLeft_twips = 120;
constexpr int LineRight_twips = 10200;
constexpr int LineTop_twips = 360;

ClickableLabel* makeTab(const char* name, const QString& caption, int left_twips, QWidget* surface)
{
    // The static local is built on the first call and then shared by every tab.
    static const QFont font = windowFont(8.25, true);
    auto* tab = makeNamed<ClickableLabel>(name, caption, surface);
    tab->setFont(font);
    setTabColour(tab, TabColours::Plain);
    tab->setMouseTracking(true);
    // Only the left, top and height come from twipsRect; the width of 0 is replaced by the
    // caption's size hint, so the whole text fits.
    const QRect place = twipsRect(left_twips, TabTop_twips, 0, TabHeight_twips);
    tab->setGeometry(place.left(), place.top(), tab->sizeHint().width(), place.height());
    return tab;
}
} // namespace

void buildTabRow(MainControls& controls, QWidget* surface)
{
    controls.botInformationTab = makeTab("Label52", QStringLiteral("Bot Information"), 120, surface);
    controls.botOptionsTab = makeTab("Label59", QStringLiteral("Zuravare Options"), 2040, surface);
    controls.gameOptionsTab = makeTab("Label60", QStringLiteral("Day of Defeat Options"), 3960, surface);
    controls.dedicatedServerTab = makeTab("Label54", QStringLiteral("Dedicated Server Options"), 6240, surface);
    controls.mapCycleTab = makeTab("Label53", QStringLiteral("Map Cycle"), 8880, surface);

    controls.tabLine = makeNamed<QFrame>("Line1", surface);
    QFrame* line = controls.tabLine;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    line->setPalette(palette);
    // A line is drawn on the surface, not a control of its own: the pointer passes through it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect place = twipsRect(LineLeft_twips, LineTop_twips, LineRight_twips - LineLeft_twips, 15);
    // The frame is made 3 pixels tall and moved up one pixel, so the one-pixel HLine drawn in its
    // middle falls on the converted top.
    line->setGeometry(place.left(), place.top() - 1, place.width(), 3);
}

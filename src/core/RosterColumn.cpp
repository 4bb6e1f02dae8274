/*
 * Builds the roster column at the left of the surface: the white "Bots:" caption, the bot list,
 * six buttons two to a row, and a totals box. These widgets get fixed twips geometry rather than a
 * layout; only the inside of the totals box uses layouts. All are stored in MainControls, and
 * showPanel shows them only with the Bot Information panel.
 */
#include "core/MainControls.h"
#include "core/PanelGrid.h"
#include "core/Twips.h"
#include "core/WindowParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Shared size of the six roster buttons. Their rows start at 3600, 3960 and 4320 twips, with left
// edges at 120 and 1200.
constexpr int RosterButtonWidth_twips = 1095;
constexpr int RosterButtonHeight_twips = 375;

// Places a named button at the given twips corner with the shared roster button size.
QPushButton* makeRosterButton(const char* name, const QString& caption, int left_twips, int top_twips, QWidget* surface)
{
    QPushButton* button = makeButton(name, caption, surface);
    button->setGeometry(twipsRect(left_twips, top_twips, RosterButtonWidth_twips, RosterButtonHeight_twips));
    return button;
}

QLabel* makeCount(const char* name, QWidget* parent)
{
    // Each count reads "0" until the window's start-up fills in the totals.
    auto* count = new QLabel(QStringLiteral("0"), parent);
    count->setObjectName(QLatin1String(name));
    return count;
}

// Sets the colour through the label's palette WindowText role, leaving its font and other roles as
// inherited.
QLabel* makeColouredCaption(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, colour);
    caption->setPalette(palette);
    return caption;
}

// The totals box: "Total Bots:" with the count, and the Allied against the Axis total.
void buildTotals(MainControls& c, QWidget* surface)
{
    // The empty caption makes the group box a bare frame. It sits at 4800 twips, below the last
    // button row.
    c.Frame5 = makePanel("Frame5", QString(), surface, twipsRect(120, 4800, 2175, 615));
    c.lblbotcount = makeCount("lblbotcount", c.Frame5);
    c.lblallied = makeCount("lblallied", c.Frame5);
    c.lblaxis = makeCount("lblaxis", c.Frame5);

    auto* total = new QHBoxLayout;
    total->setSpacing(4);
    total->addWidget(new QLabel(QStringLiteral("Total Bots:"), c.Frame5));
    total->addWidget(c.lblbotcount);
    total->addStretch(1);

    auto* armies = new QHBoxLayout;
    armies->setSpacing(4);
    // The Allied caption is drawn in dark green and the Axis caption in red, each next to its
    // count.
    armies->addWidget(makeColouredCaption(QStringLiteral("Allied:"), QColor(0, 128, 0), c.Frame5));
    armies->addWidget(c.lblallied);
    armies->addWidget(new QLabel(QStringLiteral("vs"), c.Frame5));
    armies->addWidget(makeColouredCaption(QStringLiteral("Axis:"), QColor(255, 0, 0), c.Frame5));
    armies->addWidget(c.lblaxis);
    armies->addStretch(1);

    auto* rows = new QVBoxLayout(c.Frame5);
    // Small margins and no row spacing keep both lines inside the box's 615-twip height.
    rows->setContentsMargins(4, 1, 4, 1);
    rows->setSpacing(0);
    rows->addLayout(total);
    rows->addLayout(armies);
}
} // namespace

void buildRosterColumn(MainControls& c, QWidget* surface)
{
    // The caption is white so it shows against the dark surface colour the window paints.
    c.lblbotscaption = makeColouredCaption(QStringLiteral("Bots:"), Qt::white, surface);
    c.lblbotscaption->setObjectName(QStringLiteral("lblbotscaption"));
    c.lblbotscaption->setGeometry(twipsRect(120, 600, 2175, 255));

    c.lstbots = new QListWidget(surface);
    c.lstbots->setObjectName(QStringLiteral("lstbots"));
    c.lstbots->setGeometry(twipsRect(120, 840, 2175, 2580));
    // Every roster line is one line of text: the list measures one, not each of them.
    c.lstbots->setUniformItemSizes(true);

    c.Command6 = makeRosterButton("Command6", QStringLiteral("Add Bot"), 120, 3600, surface);
    c.Command2 = makeRosterButton("Command2", QStringLiteral("Remove Bot"), 1200, 3600, surface);
    c.Command1 = makeRosterButton("Command1", QStringLiteral("Update Bot"), 120, 3960, surface);
    c.Command1->setEnabled(false);
    c.Command8 = makeRosterButton("Command8", QStringLiteral("Fill Server"), 1200, 3960, surface);
    c.Command10 = makeRosterButton("Command10", QStringLiteral("Random Bot"), 120, 4320, surface);
    c.command9 = makeRosterButton("command9", QStringLiteral("Clear List"), 1200, 4320, surface);

    buildTotals(c, surface);
}

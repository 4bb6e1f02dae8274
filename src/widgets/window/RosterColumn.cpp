/*
 * Builds the roster column at the left of the main window: the "Bots:" caption, the bot list, six
 * buttons in three rows of two, and the totals box below them. Every control is placed by absolute
 * geometry given in twips and converted by twipsRect, and each is stored in its MainControls
 * member for the rest of the window. The three totals labels start at "0" until recount() rewrites
 * them.
 */
#include "widgets/kit/Twips.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/PanelGrid.h"
#include "widgets/window/WindowParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Every roster button has this size; only the top-left corner passed to makeRosterButton differs.
constexpr int RosterButtonWidth_twips = 1095;
constexpr int RosterButtonHeight_twips = 375;

QPushButton* makeRosterButton(const char* name, const QString& caption, int left_twips, int top_twips, QWidget* surface)
{
    QPushButton* button = makeButton(name, caption, surface);
    button->setGeometry(twipsRect(left_twips, top_twips, RosterButtonWidth_twips, RosterButtonHeight_twips));
    return button;
}

// Only the WindowText role of the label's own palette changes, so its other colours still follow
// the application's style.
void colourCaption(QLabel* caption, const QColor& colour)
{
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, colour);
    caption->setPalette(palette);
}

QLabel* makeColouredCaption(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    colourCaption(caption, colour);
    return caption;
}

// The totals box: "Total Bots:" with the count, and the Allied against the Axis total.
void buildTotals(MainControls& c, QWidget* surface)
{
    // The frame is as wide as the list above it, 2175 twips, and starts at 4800, below the last
    // button row, which begins at 4320 and is 375 twips high.
    c.totalsBox = makePanel("Frame5", QString(), surface, twipsRect(120, 4800, 2175, 615));
    c.botCountLabel = makeLabel("lblbotcount", QStringLiteral("0"), c.totalsBox);
    c.alliedCountLabel = makeLabel("lblallied", QStringLiteral("0"), c.totalsBox);
    c.axisCountLabel = makeLabel("lblaxis", QStringLiteral("0"), c.totalsBox);

    // The first row holds the overall count and the second the per-army counts; the trailing
    // stretch keeps each row packed to the left of the frame.
    auto* total = new QHBoxLayout;
    total->setSpacing(4);
    total->addWidget(new QLabel(QStringLiteral("Total Bots:"), c.totalsBox));
    total->addWidget(c.botCountLabel);
    total->addStretch(1);

    auto* armies = new QHBoxLayout;
    armies->setSpacing(4);
    armies->addWidget(makeColouredCaption(QStringLiteral("Allied:"), QColor(0, 128, 0), c.totalsBox));
    armies->addWidget(c.alliedCountLabel);
    armies->addWidget(new QLabel(QStringLiteral("vs"), c.totalsBox));
    armies->addWidget(makeColouredCaption(QStringLiteral("Axis:"), QColor(255, 0, 0), c.totalsBox));
    armies->addWidget(c.axisCountLabel);
    armies->addStretch(1);

    // Passing the frame makes this its layout, and the two row layouts become its children through
    // addLayout. Small margins and zero spacing fit both rows into the frame's 615 twips.
    auto* rows = new QVBoxLayout(c.totalsBox);
    rows->setContentsMargins(4, 1, 4, 1);
    rows->setSpacing(0);
    rows->addLayout(total);
    rows->addLayout(armies);
}
} // namespace

void buildRosterColumn(MainControls& c, QWidget* surface)
{
    c.rosterCaption = makeLabel("lblbotscaption", QStringLiteral("Bots:"), surface);
    colourCaption(c.rosterCaption, Qt::white);
    c.rosterCaption->setGeometry(twipsRect(120, 600, 2175, 255));

    c.rosterList = makeNamed<QListWidget>("lstbots", surface);
    c.rosterList->setGeometry(twipsRect(120, 840, 2175, 2580));
    // Every roster line is one line of text: the list measures one, not each of them.
    c.rosterList->setUniformItemSizes(true);

    c.addBotButton = makeRosterButton("Command6", QStringLiteral("Add Bot"), 120, 3600, surface);
    c.removeBotButton = makeRosterButton("Command2", QStringLiteral("Remove Bot"), 1200, 3600, surface);
    c.updateBotButton = makeRosterButton("Command1", QStringLiteral("Update Bot"), 120, 3960, surface);
    // Update Bot starts disabled, and showPanel only changes visibility, so the button stays
    // disabled until other code enables it.
    c.updateBotButton->setEnabled(false);
    c.fillServerButton = makeRosterButton("Command8", QStringLiteral("Fill Server"), 1200, 3960, surface);
    c.randomBotButton = makeRosterButton("Command10", QStringLiteral("Random Bot"), 120, 4320, surface);
    c.clearListButton = makeRosterButton("command9", QStringLiteral("Clear List"), 1200, 4320, surface);

    buildTotals(c, surface);
}

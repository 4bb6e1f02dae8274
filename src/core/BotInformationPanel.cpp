/*
 * Builds the "Bot Information" panel into MainControls. A left column holds the team group and the
 * class list. A right grid holds the name box, two skill boxes and the picture area. Each control
 * is stored in its member of c, where other code reaches it, and sizes given in twips go through
 * the Twips helpers.
 */
#include "core/MainControls.h"
#include "core/PanelGrid.h"
#include "core/Twips.h"
#include "core/WindowParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {
constexpr int FlagWidth_twips = 495;
constexpr int FlagHeight_twips = 330;
constexpr int PictureWidth_twips = 3255;
constexpr int PictureHeight_twips = 2295;
constexpr int NameBoxWidth_twips = 2175;

QLabel* makePicture(const char* name, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setScaledContents(true);
    return picture;
}

// The id given to the button group is the team number, 0 auto, 1 allies, 2 axis, so the group's
// checked id names the chosen team.
QRadioButton* makeTeamOption(const char* name, const QString& caption, QButtonGroup* group, int team, QWidget* parent)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    group->addButton(option, team);
    return option;
}

// The "Select Team:" group: the three armies' option buttons, the flags beside two of them.
QGroupBox* buildTeamGroup(MainControls& c, QWidget* panel)
{
    auto* box = new QGroupBox(QStringLiteral("Select Team:"), panel);
    box->setObjectName(QStringLiteral("fraSelectTeam"));
    auto* group = new QButtonGroup(box);
    group->setObjectName(QStringLiteral("teamOptions"));
    c.optauto = makeTeamOption("optauto", QStringLiteral("Auto "), group, 0, box);
    c.optallies = makeTeamOption("optallies", QStringLiteral("Allies"), group, 1, box);
    c.optaxis = makeTeamOption("optaxis", QStringLiteral("Axis"), group, 2, box);
    c.alliedteam = makePicture("alliedteam", box);
    c.axisteam = makePicture("axisteam", box);
    // Only the two army flags get the fixed size; the Auto row has no picture, so its second cell
    // stays empty.
    for (QLabel* flag : {c.alliedteam, c.axisteam})
        flag->setFixedSize(twipsSize(FlagWidth_twips, FlagHeight_twips));

    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    grid->addWidget(c.optauto, 0, 0);
    grid->addWidget(c.optallies, 1, 0);
    grid->addWidget(c.alliedteam, 1, 1);
    grid->addWidget(c.optaxis, 2, 0);
    grid->addWidget(c.axisteam, 2, 1);
    // Column 2 takes all spare width, keeping buttons and flags packed at the left.
    grid->setColumnStretch(2, 1);
    return box;
}

// The start-up picture and the class pictures share one place; which one shows is switched
// by hiding the others, so none of them moves the layout.
QWidget* buildPictureArea(MainControls& c, QWidget* panel)
{
    auto* area = new QWidget(panel);
    area->setObjectName(QStringLiteral("pictureArea"));
    area->setFixedSize(twipsSize(PictureWidth_twips, PictureHeight_twips));
    c.firstimg = makePicture("firstimg", area);
    c.classimg = makePicture("classimg", area);
    c.paraimg = makePicture("paraimg", area);
    for (QLabel* picture : {c.firstimg, c.classimg, c.paraimg})
        picture->setGeometry(area->rect());
    // firstimg stays visible, so the panel opens with the start-up picture.
    c.classimg->hide();
    c.paraimg->hide();
    return area;
}
} // namespace

void buildBotInformationPanel(MainControls& c, QWidget* surface)
{
    c.Frame1 = makePanel("Frame1", QStringLiteral("Bot Information"), surface, twipsRect(2400, 480, 7815, 4455));

    auto* teamColumn = new QVBoxLayout;
    teamColumn->addWidget(buildTeamGroup(c, c.Frame1));
    teamColumn->addWidget(new QLabel(QStringLiteral("Classes:"), c.Frame1));
    c.lstclass = new QListWidget(c.Frame1);
    c.lstclass->setObjectName(QStringLiteral("lstclass"));
    // The class list starts disabled, holding a single prompt line.
    c.lstclass->addItem(QStringLiteral("Choose Team"));
    c.lstclass->setEnabled(false);
    teamColumn->addWidget(c.lstclass, 1);

    PanelGrid grid(c.Frame1);
    c.cboalliedname = makeEditableCombo("cboalliedname", c.Frame1);
    // The model is parented to the combo box, so it is deleted with it.
    c.cboalliedname->setModel(new QStringListModel(c.cboalliedname)); // a names file loads in one step
    c.cboalliedname->setFixedWidth(twipsToPixels(NameBoxWidth_twips));
    c.cboalliedname->setEditText(QStringLiteral("Zuravare"));
    grid.caption(0, 0, QStringLiteral("Bot Name:"))->setBuddy(c.cboalliedname);
    // The name box spans columns 1 and 2 but keeps its fixed width at the left.
    grid.layout()->addWidget(c.cboalliedname, 0, 1, 1, 2, Qt::AlignLeft);
    c.txtbotskill = grid.textBox(1, 0, "txtbotskill", QStringLiteral("Bot Skill Level:"));
    grid.caption(1, 2, QStringLiteral("(1-8)"));
    c.txtbotdefaultskill = grid.textBox(2, 0, "txtbotdefaultskill", QStringLiteral("Bots Default Skill Level:"));
    grid.caption(2, 2, QStringLiteral("(1-8)"));
    // The picture area spans all three columns in row 3, which takes the spare height, so it sits
    // at the panel's bottom, centred.
    grid.layout()->addWidget(buildPictureArea(c, c.Frame1), 3, 0, 1, 3, Qt::AlignHCenter | Qt::AlignBottom);
    grid.layout()->setRowStretch(3, 1);
    grid.layout()->setColumnStretch(2, 1);

    auto* columns = new QHBoxLayout(c.Frame1);
    // The stretch factors 2 and 3 share the spare width between the team column and the grid.
    columns->addLayout(teamColumn, 2);
    columns->addSpacing(8);
    columns->addLayout(grid.layout(), 3);
}

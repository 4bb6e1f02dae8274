/*
 * Builds the Bot Information panel: a team column with the Select Team group and the class list,
 * beside a grid holding the name box, two skill boxes and the picture area. The widgets go into
 * MainControls for TeamSelection and RosterEditing to wire. The panel starts unchosen, with the
 * class list disabled and only the start picture visible.
 */
#include "widgets/kit/Twips.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/PanelGrid.h"
#include "widgets/window/WindowParts.h"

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

QRadioButton* makeTeamOption(const char* name, const QString& caption, QButtonGroup* group, int team, QWidget* parent)
{
    auto* option = makeNamed<QRadioButton>(name, caption, parent);
    // Ids 0, 1 and 2 are passed for Auto, Allies and Axis; the group keeps only one of the three
    // checked.
    group->addButton(option, team);
    return option;
}

// The "Select Team:" group: the three armies' option buttons, the flags beside two of them.
QGroupBox* buildTeamGroup(MainControls& c, QWidget* panel)
{
    auto* box = makeNamed<QGroupBox>("fraSelectTeam", QStringLiteral("Select Team:"), panel);
    auto* group = makeNamed<QButtonGroup>("teamOptions", box);
    c.autoTeamOption = makeTeamOption("optauto", QStringLiteral("Auto "), group, 0, box);
    c.alliesOption = makeTeamOption("optallies", QStringLiteral("Allies"), group, 1, box);
    c.axisOption = makeTeamOption("optaxis", QStringLiteral("Axis"), group, 2, box);
    c.alliedFlag = makePicture("alliedteam", box);
    c.axisFlag = makePicture("axisteam", box);
    for (QLabel* flag : {c.alliedFlag, c.axisFlag})
        flag->setFixedSize(twipsSize(FlagWidth_twips, FlagHeight_twips));

    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    grid->addWidget(c.autoTeamOption, 0, 0);
    grid->addWidget(c.alliesOption, 1, 0);
    grid->addWidget(c.alliedFlag, 1, 1);
    grid->addWidget(c.axisOption, 2, 0);
    grid->addWidget(c.axisFlag, 2, 1);
    // Column 2 is empty and takes the spare width, so the options and flags stay packed to the
    // left.
    grid->setColumnStretch(2, 1);
    return box;
}

// The start-up picture and the class pictures share one place; which one shows is switched
// by hiding the others, so none of them moves the layout.
QWidget* buildPictureArea(MainControls& c, QWidget* panel)
{
    auto* area = makeNamed<QWidget>("pictureArea", panel);
    area->setFixedSize(twipsSize(PictureWidth_twips, PictureHeight_twips));
    c.startPicture = makePicture("firstimg", area);
    c.classPicture = makePicture("classimg", area);
    c.randomClassPicture = makePicture("paraimg", area);
    for (QLabel* picture : {c.startPicture, c.classPicture, c.randomClassPicture})
        picture->setGeometry(area->rect());
    // Only the start picture shows at first; showClassPicture later swaps the two class labels.
    c.classPicture->hide();
    c.randomClassPicture->hide();
    return area;
}
} // namespace

void buildBotInformationPanel(MainControls& c, QWidget* surface)
{
    c.botInformationPanel =
        makePanel("Frame1", QStringLiteral("Bot Information"), surface, twipsRect(2400, 480, 7815, 4455));

    auto* teamColumn = new QVBoxLayout;
    teamColumn->addWidget(buildTeamGroup(c, c.botInformationPanel));
    teamColumn->addWidget(new QLabel(QStringLiteral("Classes:"), c.botInformationPanel));
    c.classList = makeNamed<QListWidget>("lstclass", c.botInformationPanel);
    // Until a team is chosen the list shows one disabled placeholder line; choosing a team clears
    // it.
    c.classList->addItem(QStringLiteral("Choose Team"));
    c.classList->setEnabled(false);
    teamColumn->addWidget(c.classList, 1);

    PanelGrid grid(c.botInformationPanel);
    c.botNameBox = makeEditableCombo("cboalliedname", c.botInformationPanel);
    c.botNameBox->setModel(new QStringListModel(c.botNameBox)); // a names file loads in one step
    c.botNameBox->setFixedWidth(twipsToPixels(NameBoxWidth_twips));
    // The edit text starts with a default name while the list model is still empty.
    c.botNameBox->setEditText(QStringLiteral("Zuravare"));
    grid.caption(0, 0, QStringLiteral("Bot Name:"))->setBuddy(c.botNameBox);
    // The box spans columns 1 and 2 but is left-aligned, so it keeps its fixed width instead of
    // filling both columns.
    grid.layout()->addWidget(c.botNameBox, 0, 1, 1, 2, Qt::AlignLeft);
    c.botSkillEdit = grid.textBox(1, 0, "txtbotskill", QStringLiteral("Bot Skill Level:"));
    // The range is only a caption; nothing here limits what the skill boxes accept.
    grid.caption(1, 2, QStringLiteral("(1-8)"));
    c.defaultSkillEdit = grid.textBox(2, 0, "txtbotdefaultskill", QStringLiteral("Bots Default Skill Level:"));
    grid.caption(2, 2, QStringLiteral("(1-8)"));
    grid.layout()->addWidget(buildPictureArea(c, c.botInformationPanel), 3, 0, 1, 3,
                             Qt::AlignHCenter | Qt::AlignBottom);
    // Row 3 takes the spare height, keeping the editors at the top and the pictures at the bottom.
    grid.layout()->setRowStretch(3, 1);
    grid.layout()->setColumnStretch(2, 1);

    auto* columns = new QHBoxLayout(c.botInformationPanel);
    columns->addLayout(teamColumn, 2);
    columns->addSpacing(8);
    // The team column and the grid split the spare width 2 to 3, with 8 pixels between them.
    columns->addLayout(grid.layout(), 3);
}

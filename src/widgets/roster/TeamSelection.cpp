/*
 * Keeps the Bot Information editors in step with team, class and roster choices. A team option
 * acts only when it becomes checked, so a click and a roster line both run the same rebuild of the
 * class list and name box. Loading a roster line sets the team before the class and the name. An
 * army choice clears both and makes row 0 current, so the order matters.
 */
#include "widgets/roster/TeamSelection.h"

#include "logic/roster/DataLine.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/kit/Pictures.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TeamSelection::TeamSelection(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    MainControls& controls = m_context.controls;
    whenChosen(controls.autoTeamOption, [this] { chooseAutoTeam(); });
    whenChosen(controls.alliesOption, [this] { chooseArmy(Army::Allies); });
    whenChosen(controls.axisOption, [this] { chooseArmy(Army::Axis); });
    // currentRowChanged passes the new row, which showClassPicture does not take; it reads the
    // current item itself.
    connect(controls.classList, &QListWidget::currentRowChanged, this, &TeamSelection::showClassPicture);
    // RosterLists blocks this list's signals while it edits the roster, so this runs for the
    // user's selections, not the program's own changes.
    connect(controls.rosterList, &QListWidget::itemSelectionChanged, this, &TeamSelection::loadChosenBot);
}

// A team is chosen when its button becomes checked, by the user or by a roster line.
void TeamSelection::whenChosen(QRadioButton* button, std::function<void()> choose)
{
    connect(button, &QRadioButton::toggled, this, [choose = std::move(choose)](bool checked) {
        if (checked)
            choose();
    });
}

void TeamSelection::chooseAutoTeam()
{
    MainControls& controls = m_context.controls;
    controls.classList->setEnabled(false);
    // The class list is replaced by a single line and disabled, so no class can be picked. The
    // name box keeps its text but is disabled.
    controls.classList->clear();
    controls.classList->addItem(QString::fromLatin1(AutoSelecting));
    controls.botNameBox->setEnabled(false);
}

void TeamSelection::chooseArmy(Army army)
{
    MainControls& controls = m_context.controls;
    controls.classList->setEnabled(true);
    // The start picture goes once an army is chosen; choosing Auto leaves it showing.
    controls.startPicture->hide();
    controls.botNameBox->clear();
    controls.botNameBox->setEnabled(true);
    controls.classList->clear();
    controls.classList->addItems(classEntries(army));
    // Making row 0 current fires currentRowChanged, which shows the first class's picture.
    controls.classList->setCurrentRow(0);
    m_context.files.loadChoices(controls.botNameBox, m_context.values.gameDataFolder + namesFile(army));
    // The names are offered, not chosen: the name box stays empty.
    controls.botNameBox->setCurrentIndex(-1);
    controls.botNameBox->clearEditText();
}

void TeamSelection::showClassPicture()
{
    MainControls& controls = m_context.controls;
    const QListWidgetItem* selected = controls.classList->currentItem();
    // With no current item, as right after the class list is cleared, the pictures stay as they
    // are.
    if (!selected)
        return;
    controls.startPicture->hide();
    const std::optional<ClassPicture> picture = classPicture(selected->text());
    // A class with no picture keeps whichever class label was showing, though the start picture is
    // already hidden.
    if (!picture)
        return;
    QLabel* shown = picture->randomClass ? controls.randomClassPicture : controls.classPicture;
    QLabel* hidden = picture->randomClass ? controls.classPicture : controls.randomClassPicture;
    hidden->hide();
    shown->show();
    loadPicture(shown, m_context.values.programFolder + QLatin1Char('\\') + picture->fileName);
}

void TeamSelection::loadChosenBot()
{
    MainControls& controls = m_context.controls;
    const int line = selectedRow(controls.rosterList);
    if (line < 0)
        return;
    // A roster line with no data line at its row loads nothing, yet still enables Update Bot.
    if (line < controls.rosterDataLines->count()) {
        controls.rosterDataLines->setCurrentRow(line);
        const DataLineFields fields = parseDataLine(controls.rosterDataLines->line(line));
        // Each field is applied only when the data line had it, so a missing field leaves that
        // editor as it was.
        if (fields.team)
            chooseTeamNumber(*fields.team);
        if (fields.classNumber)
            chooseClassPosition(*fields.classNumber);
        if (fields.skill)
            controls.botSkillEdit->setText(*fields.skill);
        if (fields.name)
            controls.botNameBox->setEditText(*fields.name);
    }
    controls.updateBotButton->setEnabled(true);
}

// Checking a button that is already checked changes nothing; checking another one runs its
// team choice through the button's own signal.
void TeamSelection::chooseTeamNumber(const QString& team)
{
    MainControls& controls = m_context.controls;
    if (team == QLatin1String(AutoTeamNumber))
        controls.autoTeamOption->setChecked(true);
    else if (team == teamNumber(Army::Allies))
        controls.alliesOption->setChecked(true);
    else if (team == teamNumber(Army::Axis))
        controls.axisOption->setChecked(true);
}

void TeamSelection::chooseClassPosition(const QString& classNumber)
{
    QListWidget* classes = m_context.controls.classList;
    bool isNumber = false;
    // Example: "2" with five classes selects row 2, while "7", "-1" or "x" leaves the current row
    // unchanged.
    const int position = classNumber.toInt(&isNumber);
    if (isNumber && position >= 0 && position < classes->count())
        classes->setCurrentRow(position);
}

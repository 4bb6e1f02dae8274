#pragma once

#include "logic/roster/ArmyCatalogue.h"

#include <QObject>

#include <functional>

struct WindowContext;
class QRadioButton;

// The team and class editors of the Bot Information panel: choosing a team rebuilds the class
// list and the name box, choosing a class shows its picture, and choosing a roster line loads
// the editors back from that bot's data line.
class TeamSelection : public QObject {
    Q_OBJECT

public:
    TeamSelection(WindowContext& context, QObject* parent);

    // Choosing Auto leaves the class and the name to the game.
    void chooseAutoTeam();
    // Choosing an army lists its classes and offers its names.
    void chooseArmy(Army army);
    // Choosing a class shows its picture.
    void showClassPicture();
    // Choosing a roster line loads the editors from that bot.
    void loadChosenBot();

private:
    void whenChosen(QRadioButton* button, std::function<void()> choose);
    void chooseTeamNumber(const QString& team);
    void chooseClassPosition(const QString& classNumber);

    WindowContext& m_context;
};

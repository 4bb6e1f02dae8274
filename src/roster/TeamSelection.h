#pragma once

#include "roster/ArmyCatalogue.h"

#include <QObject>

struct LoaderContext;
class QRadioButton;

// The team and class editors of the Bot Information panel: choosing a team rebuilds the class
// list and the name box, choosing a class shows its picture, and choosing a roster line loads
// the editors back from that bot's data line.
class TeamSelection : public QObject {
    Q_OBJECT

public:
    TeamSelection(LoaderContext& context, QObject* parent);

    void optauto_Click();
    void optallies_Click();
    void optaxis_Click();
    void lstclass_Click();
    void lstbots_Click();

private:
    void whenChosen(QRadioButton* button, void (TeamSelection::*handler)());
    void chooseArmy(Army army);
    void chooseTeamNumber(const QString& team);
    void chooseClassPosition(const QString& classNumber);

    LoaderContext& m_context;
};

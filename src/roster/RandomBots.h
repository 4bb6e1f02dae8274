#pragma once

#include <QObject>

struct LoaderContext;

// Random Bot adds one bot drawn at random, Fill Server adds such bots until the roster is one
// short of Max Players. Names come from the name pools lstrandallied and lstrandaxis; the editors
// of the Bot Information panel are neither read nor changed.
class RandomBots : public QObject {
    Q_OBJECT

public:
    RandomBots(LoaderContext& context, QObject* parent);

    void Command10_Click();
    void Command8_Click();

private:
    bool refuseWhenFull() const;

    LoaderContext& m_context;
};

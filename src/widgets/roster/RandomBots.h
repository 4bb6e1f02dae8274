#pragma once

#include <QObject>

struct WindowContext;

// Random Bot adds one bot drawn at random, Fill Server adds such bots until the roster is one
// short of Max Players. Names come from the window's Allied and Axis name pools; the editors of
// the Bot Information panel are neither read nor changed.
class RandomBots : public QObject {
    Q_OBJECT

public:
    RandomBots(WindowContext& context, QObject* parent);

    void addRandomBot();
    void fillServer();

private:
    enum class Amount { OneBot, UntilFull };
    void addDrawnBots(Amount amount);
    bool refuseWhenFull() const;

    WindowContext& m_context;
};

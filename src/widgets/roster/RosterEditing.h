#pragma once

#include <QObject>

struct WindowContext;

// The roster buttons that work from the editors of the Bot Information panel: Add Bot (also a
// double click on a class), Update Bot, Remove Bot, Clear List and Reset Config. Each change
// ends with the recount of the totals.
class RosterEditing : public QObject {
    Q_OBJECT

public:
    RosterEditing(WindowContext& context, QObject* parent);

    void addBot();
    // The chosen roster line is made afresh from the editors, in its place. Without a team chosen
    // the bot becomes an Auto bot.
    void updateBot();
    void removeSelectedBots();
    void clearList();
    // The roster and the lines of the last Apply Config go.
    void resetConfig();

private:
    bool refuseQuotedName() const;
    void tell(const char* message) const;

    WindowContext& m_context;
};

#pragma once

#include <QObject>

struct LoaderContext;

// The roster buttons that work from the editors of the Bot Information panel: Add Bot (also a
// double click on a class), Update Bot, Remove Bot, Clear List and Reset Config. Each change
// ends with the recount of the totals.
class RosterEditing : public QObject {
    Q_OBJECT

public:
    RosterEditing(LoaderContext& context, QObject* parent);

    void Command6_Click();
    void Command1_Click();
    void Command2_Click();
    void command9_Click();
    void Command7_Click();
    void lstclass_DblClick();

private:
    bool refuseQuotedName() const;
    void tell(const char* message) const;

    LoaderContext& m_context;
};

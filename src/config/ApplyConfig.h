#pragma once

#include <QObject>

struct LoaderContext;

// Writes bot.cfg under the game folder: "Apply Config" from the options and the roster,
// "Restore Defaults" from the default content. Both ask first and report failed writes
// through the file procedures.
class ApplyConfig : public QObject {
    Q_OBJECT
public:
    ApplyConfig(LoaderContext& context, QObject* parent);

    // Appends the settings and option lines to the output list; neither clears it nor writes.
    void ApplyCfg();

public slots:
    void Command4_Click();
    void Command3_Click();

private:
    LoaderContext& m_context;
};

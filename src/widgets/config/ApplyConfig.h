#pragma once

#include <QObject>

struct WindowContext;

// Writes bot.cfg under the game folder: "Apply Config" from the options and the roster,
// "Restore Defaults" from the default content. Both ask first and report failed writes
// through the file procedures.
class ApplyConfig : public QObject {
    Q_OBJECT
public:
    ApplyConfig(WindowContext& context, QObject* parent);

public slots:
    void applyConfig();
    void restoreDefaults();

private:
    WindowContext& m_context;
};

#pragma once

#include <QObject>

struct WindowContext;

// Writes bot.cfg under the game folder: "Apply Config" from the options and the roster,
// "Restore Defaults" from the default content. Both ask first, then replace the file whole in one
// save; a save that fails is reported once and leaves the old file as it was.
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

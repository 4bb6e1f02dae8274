#include "widgets/window/OptionBehaviours.h"

#include "logic/settings/CheckState.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/services/Messages.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/WindowContext.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {
// Warns each time the user moves into the box. Focus that merely comes back with the window,
// as after the warning itself, or after a menu closes, is no move into the box.
class CycleFrequencyWarning : public QObject {
public:
    CycleFrequencyWarning(WindowContext& context, QObject* parent) : QObject(parent), m_context(context) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                showInformation(m_context.services.messages, m_context.window,
                                QStringLiteral("Warning Do not set your Cyclefreq above 0.2 you bots will stand still "
                                               "and do nothing!"));
        }
        return false;
    }

private:
    WindowContext& m_context;
};

// Clan play restarts the first map, and only a clan match has a respawn time.
void warnAboutClanPlay(WindowContext& context)
{
    showNotice(context.services.messages, context.window,
               QStringLiteral("Enabling Clan-play will Cause the First map to Restart."));
    context.controls.respawnTimeEdit->setEnabled(context.controls.clanPlayCheck->value() == CheckState::Checked);
}

// Only a secure server has a password.
void enablePasswordWhenSecure(MainControls& controls)
{
    controls.passwordEdit->setEnabled(controls.secureServerCheck->value() == CheckState::Checked);
}
} // namespace

void connectOptionBehaviours(WindowContext& context)
{
    MainControls& c = context.controls;
    QObject::connect(c.clanPlayCheck, &ClassicCheckBox::clicked, c.clanPlayCheck,
                     [&context] { warnAboutClanPlay(context); });
    QObject::connect(c.secureServerCheck, &ClassicCheckBox::stateChanged, c.secureServerCheck,
                     [&c] { enablePasswordWhenSecure(c); });
    c.cycleFrequencyEdit->installEventFilter(new CycleFrequencyWarning(context, c.cycleFrequencyEdit));
}

/*
 * Wires the option controls' small behaviours. Clicking the clan-play box shows a notice and
 * enables the respawn time box only while the box is checked. The secure box enables the password
 * box only while checked. An event filter on the cycle-frequency box warns whenever the user moves
 * focus into it. The handlers reach controls, services and window through the LoaderContext, which
 * must outlive these connections.
 */
#include "core/OptionBehaviours.h"

#include "core/ClassicCheckBox.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/Notify.h"
#include "platform/Services.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {
// Warns each time the user moves into the box. Focus that merely comes back with the window,
// as after the warning itself, or after a menu closes, is no move into the box.
class CycleFrequencyWarning : public QObject {
public:
    CycleFrequencyWarning(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Skips focus that returns when the window is reactivated, such as after this very
            // message box closes, or after a popup closes. Without this check, closing the warning
            // would raise it again.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                showInformation(m_context.services.messages, m_context.window,
                                QStringLiteral("Warning Do not set your Cyclefreq above 0.2 you bots will stand still "
                                               "and do nothing!"));
        }
        // Returning false lets the box still receive and handle its focus event.
        return false;
    }

private:
    LoaderContext& m_context;
};

void chkclanmode_Click(LoaderContext& context)
{
    showNotice(context.services.messages, context.window,
               QStringLiteral("Enabling Clan-play will Cause the First map to Restart."));
    // A value of 1 counts as checked; any other value disables the respawn time box.
    context.controls.txtrespawntime->setEnabled(context.controls.chkclanmode->value() == 1);
}

void chksecure_Click(MainControls& controls)
{
    controls.txtpassword->setEnabled(controls.chksecure->value() == 1);
}
} // namespace

void connectOptionBehaviours(LoaderContext& context)
{
    MainControls& c = context.controls;
    QObject::connect(c.chkclanmode, &ClassicCheckBox::clicked, c.chkclanmode,
                     [&context] { chkclanmode_Click(context); });
    QObject::connect(c.chksecure, &ClassicCheckBox::stateChanged, c.chksecure, [&c] { chksecure_Click(c); });
    // The filter is parented to the box it watches, so it is deleted together with the box.
    c.txtcyclefreq->installEventFilter(new CycleFrequencyWarning(context, c.txtcyclefreq));
}

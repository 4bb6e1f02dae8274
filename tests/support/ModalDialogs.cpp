#include "support/ModalDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace {
// The poller holds the caller's flag weakly: the caller owning it is what keeps the watch going.
void pollForModal(std::function<void(QWidget*)> handler, std::weak_ptr<bool> watched,
                  std::shared_ptr<QElapsedTimer> clock, int timeout_ms)
{
    const std::shared_ptr<bool> done = watched.lock();
    if (!done)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        handler(modal);
        *done = true;
        return;
    }
    if (clock->elapsed() > timeout_ms)
        return;
    QTimer::singleShot(10, [=] { pollForModal(handler, watched, clock, timeout_ms); });
}

// Counts every event delivered in the application's thread while it exists.
class DeliveryCounter : public QObject {
public:
    DeliveryCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~DeliveryCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int takeCount() { return std::exchange(m_count, 0); }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++m_count;
        return false;
    }

private:
    int m_count = 0;
};
} // namespace

std::shared_ptr<bool> whenModalShown(std::function<void(QWidget*)> handler, int timeout_ms)
{
    auto done = std::make_shared<bool>(false);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    const std::weak_ptr<bool> watched = done;
    QTimer::singleShot(0, [=] { pollForModal(handler, watched, clock, timeout_ms); });
    return done;
}

bool processPendingEvents()
{
    // Settling a shown window takes a few rounds (layout, expose, paint); far more means a
    // source that never runs dry.
    constexpr int MaxRounds = 100;
    DeliveryCounter delivered;
    for (int round = 0; round < MaxRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        // Deletions asked for with deleteLater wait for the loop they were asked in; a test
        // runs outside any loop, so they are delivered here explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (delivered.takeCount() == 0)
            return true;
    }
    return false;
}

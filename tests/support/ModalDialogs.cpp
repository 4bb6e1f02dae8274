#include "support/ModalDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {
void pollForModal(std::function<void(QWidget*)> handler, std::shared_ptr<bool> done,
                  std::shared_ptr<QElapsedTimer> clock, int timeout_ms)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        handler(modal);
        *done = true;
        return;
    }
    if (clock->elapsed() > timeout_ms)
        return;
    QTimer::singleShot(10, [=] { pollForModal(handler, done, clock, timeout_ms); });
}
} // namespace

std::shared_ptr<bool> whenModalShown(std::function<void(QWidget*)> handler, int timeout_ms)
{
    auto done = std::make_shared<bool>(false);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QTimer::singleShot(0, [=] { pollForModal(handler, done, clock, timeout_ms); });
    return done;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

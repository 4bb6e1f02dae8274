#pragma once

#include <QWidget>

#include <functional>
#include <memory>

// Runs handler on the next modal window as soon as it is shown, so that a test can drive a
// dialog that the code under test opens with exec(). Returns a flag that becomes true once the
// handler has run; wait on it with QTRY_VERIFY after the call that opens the dialog. If no
// modal window appears within timeout_ms, the flag stays false and the test fails instead of
// hanging.
std::shared_ptr<bool> whenModalShown(std::function<void(QWidget*)> handler, int timeout_ms = 5000);

// A file under a temporary folder, written as raw bytes; and its bytes read back.
void writeBytes(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);

#pragma once

#include <QWidget>

#include <functional>
#include <memory>

// Runs handler on the next modal window as soon as it is shown, so that a test can drive a
// dialog that the code under test opens with exec(). Returns a flag that becomes true once the
// handler has run; wait on it with QTRY_VERIFY after the call that opens the dialog. If no
// modal window appears within timeout_ms, the flag stays false and the test fails instead of
// hanging. Keep the flag for as long as the test waits for the dialog: once it is gone (the test
// row that asked has ended), the watch stops, so that a handler holding the row's locals never
// runs on a dialog of a later row.
[[nodiscard]] std::shared_ptr<bool> whenModalShown(std::function<void(QWidget*)> handler, int timeout_ms = 5000);

// Delivers every event already waiting, and the events that delivering them causes in turn,
// until a round of delivery finds nothing left to deliver: then nothing queued can still
// change what a test is about to check. Timers that are not yet due stay waiting. False when
// the events kept coming for more rounds than any settling takes.
[[nodiscard]] bool processPendingEvents();

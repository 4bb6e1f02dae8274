#pragma once

#include "BenchFixture.h"

#include "app/Subsystems.h"
#include "support/FakeServices.h"
#include "widgets/window/MainWindow.h"

#include <memory>

// A fixture of the given sizes, written once per run and shared by every benchmark that asks
// for the same sizes.
const BenchFixture& sharedFixture(const FixtureSizes& sizes);

// The main window opened on a fixture as the user sees it: constructed, started up and shown,
// with the scripted desktop services, so that no dialog waits for anyone.
struct OpenWindow {
    explicit OpenWindow(const BenchFixture& fixture);
    // Why the start-up did not load the fixture as a user's installation loads, or empty.
    QString startUpFault(const FixtureSizes& sizes) const;

    FakeServices fakes;
    std::unique_ptr<MainWindow> window;
};

// A window opened once on the shared fixture of the given sizes and kept until
// closeSharedWindows(), which the run calls before its application ends.
OpenWindow& sharedWindow(const FixtureSizes& sizes);
void closeSharedWindows();

// Lets the window system deliver what a change left pending (layout, expose, paint).
void settleEvents();

#pragma once

#include <QMainWindow>

#include <memory>

struct WidgetCensus;

// A plain main window with the widgets of a census: the same kinds, places and visibility, with
// no content, no program logic and no file reading.
std::unique_ptr<QMainWindow> buildPlainWindow(const WidgetCensus& census);

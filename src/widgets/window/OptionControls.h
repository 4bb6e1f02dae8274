#pragma once

#include "logic/settings/OptionValues.h"

#include <QString>

#include <cstddef>

class QWidget;
struct MainControls;

// The option controls of the main window, each bound to its key of the settings file. A key is
// named by its position in OptionKeys (SettingsKeys.h).

// The control that mirrors the key.
QWidget* optionControl(const MainControls& controls, std::size_t key);

// Shows an option value (see OptionValues.h) in the key's control.
void showOptionValue(MainControls& controls, std::size_t key, const QString& value);

// The text the key is written with: a check box's state as its number, else the control's text.
QString optionValue(const MainControls& controls, std::size_t key);
// The same for every key: what the controls show now.
OptionValues optionValues(const MainControls& controls);

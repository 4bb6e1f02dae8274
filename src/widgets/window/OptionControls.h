#pragma once

#include "logic/settings/SettingsKeys.h"

#include <QString>

#include <cstddef>

class SettingsSnapshot;
class QWidget;
struct MainControls;

// The option controls of the main window, each bound to its key of the settings file. A key is
// named by its position in OptionKeys (SettingsKeys.h).

// The control that mirrors the key.
QWidget* optionControl(const MainControls& controls, std::size_t key);

// Shows the key's stored value in its control: a check box takes the stored number (or the
// key's default, when the stored text is no state it can show), a text or combo box the stored
// text. A missing key shows the default that defaults names.
void showStoredOption(MainControls& controls, std::size_t key, const SettingsSnapshot& settings,
                      OptionDefaults defaults);

// The text the key is written with: a check box's state as its number, else the control's text.
QString optionValue(const MainControls& controls, std::size_t key);

#pragma once

#include <QString>

class SettingsSnapshot;
struct ControlKey;
class QWidget;

// Moves the option controls to and from their keys of the settings file. The controls are
// found under root by the names the key table gives them.

// Reads the key into its control: a check box takes the stored number, a text or combo box the
// stored text. A stored check box state that is no number or not 0, 1 or 2 cannot be shown, so
// the control takes the key's default instead.
void readControlKey(QWidget* root, const ControlKey& key, const SettingsSnapshot& settings);

// The text the key is written with: a check box's state as its number, else the control's text.
QString controlKeyValue(const QWidget* root, const ControlKey& key);

#pragma once

#include <QHash>
#include <QString>

class SettingsSnapshot;
struct ControlKey;
class QWidget;

// Moves the option controls to and from their keys of the settings file. The controls are
// found under a root by the names the key table gives them, each once, when the sweep over the
// keys begins.
class OptionControls {
public:
    explicit OptionControls(const QWidget* root);

    // Reads the key into its control: a check box takes the stored number, a text or combo box
    // the stored text. A stored check box state that is no number or not 0, 1 or 2 cannot be
    // shown, so the control takes the key's default instead.
    void read(const ControlKey& key, const SettingsSnapshot& settings) const;

    // The text the key is written with: a check box's state as its number, else the control's
    // text.
    QString value(const ControlKey& key) const;

private:
    template <class Control> Control* control(const ControlKey& key) const;

    QHash<QString, QWidget*> m_byName;
};

/*
 * Maps setting keys to controls by object name. The constructor indexes each named child of the
 * root once. read puts a stored or default value into the control, and value reads it back as
 * text.
 */
#include "core/ControlSettings.h"

#include "core/ClassicCheckBox.h"
#include "core/StoredNumber.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsSnapshot.h"

#include <QComboBox>
#include <QLineEdit>

#include <limits>

namespace {
bool setStoredState(ClassicCheckBox* box, const QString& stored)
{
    // The stored text must be a whole number that fits an int and that setValue accepts; any
    // failure gives false.
    const std::optional<long long> number = storedWholeNumber(stored);
    return number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max() &&
           box->setValue(static_cast<int>(*number));
}
} // namespace

OptionControls::OptionControls(const QWidget* root)
{
    // The first control of a name wins, as a search by name finds it.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // findChildren searches recursively, so nested controls are found too; a later widget of
        // the same name is skipped.
        if (!name.isEmpty() && !m_byName.contains(name))
            m_byName.insert(name, widget);
    }
}

template <class Control> Control* OptionControls::control(const ControlKey& key) const
{
    // A missing name or a widget of another type gives null, and Q_ASSERT_X stops a debug build
    // there.
    auto* control = qobject_cast<Control*>(m_byName.value(QLatin1String(key.controlName)));
    Q_ASSERT_X(control, "OptionControls::control", key.controlName);
    return control;
}

void OptionControls::read(const ControlKey& key, const SettingsSnapshot& settings) const
{
    const QString defaultValue = QString::fromLatin1(key.defaultValue);
    const QString stored =
        settings.read(QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(key.readKey), defaultValue);
    switch (key.kind) {
    case ControlKind::CheckBox: {
        auto* box = control<ClassicCheckBox>(key);
        // If the default cannot be shown either, the box keeps the state it had.
        if (!setStoredState(box, stored))
            setStoredState(box, defaultValue);
        break;
    }
    case ControlKind::TextBox:
        control<QLineEdit>(key)->setText(stored);
        break;
    case ControlKind::ComboBox:
        control<QComboBox>(key)->setEditText(stored);
        break;
    }
}

QString OptionControls::value(const ControlKey& key) const
{
    switch (key.kind) {
    case ControlKind::CheckBox:
        return QString::number(control<ClassicCheckBox>(key)->value());
    case ControlKind::TextBox:
        return control<QLineEdit>(key)->text();
    case ControlKind::ComboBox:
        return control<QComboBox>(key)->currentText();
    }
    return QString();
}

#include "core/ControlSettings.h"

#include "core/ClassicCheckBox.h"
#include "core/StoredNumber.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsSnapshot.h"

#include <QComboBox>
#include <QLineEdit>

#include <limits>

namespace {
template <class Control> Control* controlOf(const QWidget* root, const ControlKey& key)
{
    auto* control = root->findChild<Control*>(QLatin1String(key.controlName));
    Q_ASSERT_X(control, "controlOf", key.controlName);
    return control;
}

bool setStoredState(ClassicCheckBox* box, const QString& stored)
{
    const std::optional<long long> number = storedWholeNumber(stored);
    return number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max() &&
           box->setValue(static_cast<int>(*number));
}
} // namespace

void readControlKey(QWidget* root, const ControlKey& key, const SettingsSnapshot& settings)
{
    const QString defaultValue = QString::fromLatin1(key.defaultValue);
    const QString stored =
        settings.read(QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(key.readKey), defaultValue);
    switch (key.kind) {
    case ControlKind::CheckBox: {
        auto* box = controlOf<ClassicCheckBox>(root, key);
        if (!setStoredState(box, stored))
            setStoredState(box, defaultValue);
        break;
    }
    case ControlKind::TextBox:
        controlOf<QLineEdit>(root, key)->setText(stored);
        break;
    case ControlKind::ComboBox:
        controlOf<QComboBox>(root, key)->setEditText(stored);
        break;
    }
}

QString controlKeyValue(const QWidget* root, const ControlKey& key)
{
    switch (key.kind) {
    case ControlKind::CheckBox:
        return QString::number(controlOf<ClassicCheckBox>(root, key)->value());
    case ControlKind::TextBox:
        return controlOf<QLineEdit>(root, key)->text();
    case ControlKind::ComboBox:
        return controlOf<QComboBox>(root, key)->currentText();
    }
    return QString();
}

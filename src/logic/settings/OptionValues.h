#pragma once

#include "logic/settings/SettingsKeys.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

class SettingsSnapshot;

// The value of every option key, by the key's place in OptionKeys, as the close step writes it:
// a check box's state as its number, else the text of the box.
using OptionValues = std::array<QString, OptionKeys.size()>;

// The defaults that stand in for missing option keys of a settings file (a composed path): a
// first run's when there is no such file at all.
OptionDefaults optionDefaultsFor(const QString& settingsFile);

// The value the key's control takes from the stored text: a check box the stored state (or the
// key's default, when the text is no state a check box can show), a text or choice box the text
// as stored. A missing key takes the default that defaults names.
QString storedOptionValue(const OptionKey& key, const SettingsSnapshot& settings, OptionDefaults defaults);
OptionValues storedOptionValues(const SettingsSnapshot& settings, OptionDefaults defaults);

// The place in OptionKeys of the key read as readKey; a name that is no option key does not compile.
consteval std::size_t optionKeyIndex(std::string_view readKey)
{
    for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
        if (readKey == OptionKeys[i].readKey)
            return i;
    }
    throw "not an option key";
}

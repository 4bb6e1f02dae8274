/*
 * Binds each option key to the MainControls member that shows it, so one key index reads or writes
 * the right control whatever its kind. The table holds member pointers in a variant whose
 * alternatives follow the order of OptionKind, and a compile-time check ties it entry by entry to
 * OptionKeys. The functions visit the variant to reach the control and convert between its state
 * and the text stored in the settings.
 */
#include "widgets/window/OptionControls.h"

#include "logic/settings/SettingsKeys.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/window/MainControls.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <string_view>
#include <variant>

namespace {
using CheckBoxMember = ClassicCheckBox* MainControls::*;
using TextBoxMember = QLineEdit* MainControls::*;
using ChoiceBoxMember = QComboBox* MainControls::*;
// In the order of OptionKind.
using ControlMember = std::variant<CheckBoxMember, TextBoxMember, ChoiceBoxMember>;

// key is used only by the compile-time check; lookups go by index.
struct OptionControl {
    std::string_view key;
    ControlMember control;
};

// Entries must stay in the order of OptionKeys, since index i here serves key i there.
constexpr std::array<OptionControl, OptionKeys.size()> OptionControls{{
    {"FootSteps", &MainControls::footstepsCheck},
    {"botdefaultskill", &MainControls::defaultSkillEdit},
    {"botskill", &MainControls::botSkillEdit},
    {"maxplayers", &MainControls::maxPlayersEdit},
    {"timelimit", &MainControls::timeLimitEdit},
    {"limitteams", &MainControls::teamLimitCheck},
    {"fraglimit", &MainControls::fragLimitEdit},
    {"maxteamkills", &MainControls::maxTeamKillsEdit},
    {"respawntime", &MainControls::respawnTimeEdit},
    {"FallDamages", &MainControls::fallDamageBox},
    {"Friendlyfire", &MainControls::friendlyFireCheck},
    {"flashlight", &MainControls::flashlightCheck},
    {"Autocrosshair", &MainControls::autoCrosshairCheck},
    {"cutscenes", &MainControls::cutScenesCheck},
    {"bloodmode", &MainControls::bloodModeBox},
    {"maxbodies", &MainControls::maxBodiesEdit},
    {"ghostmode", &MainControls::ghostModeBox},
    {"botsdontshoot", &MainControls::botsDontShootCheck},
    {"observer", &MainControls::observerCheck},
    {"robotmode", &MainControls::robotModeCheck},
    {"rank", &MainControls::rankCheck},
    {"gunmode", &MainControls::gunModeCheck},
    {"pistolmode", &MainControls::pistolOnlyCheck},
    {"knifemode", &MainControls::knifeOnlyCheck},
    {"grenademode", &MainControls::grenadeOnlyCheck},
    {"formsquads", &MainControls::formSquadsCheck},
    {"botchat", &MainControls::botChatCheck},
    {"learnrate", &MainControls::learnRateEdit},
    {"dangerfactor", &MainControls::dangerFactorEdit},
    {"scorefactor", &MainControls::scoreFactorEdit},
    {"cyclefreq", &MainControls::cycleFrequencyEdit},
    {"throwgrenade", &MainControls::throwGrenadeEdit},
    {"maxreaction", &MainControls::maxReactionEdit},
    {"minreaction", &MainControls::minReactionEdit},
    {"deathmsg", &MainControls::deathMessagesCheck},
    {"FriendlyFireMode", &MainControls::friendlyFireModeCheck},
    {"DServer", &MainControls::dedicatedServerCheck},
    {"XAddCommands", &MainControls::additionalCommandsCheck},
    {"Secure", &MainControls::secureServerCheck},
    {"Enablelan", &MainControls::lanCheck},
    {"password", &MainControls::passwordEdit},
    {"maxbot", &MainControls::maxBotsEdit},
    {"minbot", &MainControls::minBotsEdit},
}};

constexpr bool everyKeyBoundInOrder()
{
    for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
        // Fails when a key's text or its control kind differs: if the variant holds its first
        // alternative, the key's kind must convert to 0, and so on for the others.
        if (OptionControls[i].key != std::string_view(OptionKeys[i].readKey) ||
            OptionControls[i].control.index() != static_cast<std::size_t>(OptionKeys[i].kind))
            return false;
    }
    return true;
}
// A mismatch stops the build, not the run.
static_assert(everyKeyBoundInOrder(), "each option key is bound to a control of its kind, in the key table's order");

// Merges several lambdas into one visitor, which picks the lambda by the member's type.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
} // namespace

QWidget* optionControl(const MainControls& controls, std::size_t key)
{
    // Every alternative points at a QWidget subclass, so one generic lambda serves all three.
    return std::visit([&controls](auto member) -> QWidget* { return controls.*member; }, OptionControls[key].control);
}

void showOptionValue(MainControls& controls, std::size_t key, const QString& value)
{
    // A check box takes the number in the text, and text that is not a number gives 0 from toInt.
    // A choice box gets the text as its edit text rather than as a chosen item.
    std::visit(Overloaded{
                   [&](CheckBoxMember box) { (controls.*box)->setValue(value.toInt()); },
                   [&](TextBoxMember box) { (controls.*box)->setText(value); },
                   [&](ChoiceBoxMember box) { (controls.*box)->setEditText(value); },
               },
               OptionControls[key].control);
}

QString optionValue(const MainControls& controls, std::size_t key)
{
    // The inverse of showOptionValue: a check box's value becomes number text, which toInt reads
    // back.
    return std::visit(Overloaded{
                          [&](CheckBoxMember box) { return QString::number((controls.*box)->value()); },
                          [&](TextBoxMember box) { return (controls.*box)->text(); },
                          [&](ChoiceBoxMember box) { return (controls.*box)->currentText(); },
                      },
                      OptionControls[key].control);
}

OptionValues optionValues(const MainControls& controls)
{
    OptionValues values;
    // One text per key, in OptionKeys order.
    for (std::size_t key = 0; key < OptionKeys.size(); ++key)
        values[key] = optionValue(controls, key);
    return values;
}

#pragma once

// A check box's state as the settings file and bot.cfg hold it: its classic number.
namespace CheckState {
inline constexpr int Clear = 0;
inline constexpr int Checked = 1;
inline constexpr int Greyed = 2;
} // namespace CheckState

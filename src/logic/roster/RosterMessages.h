#pragma once

// What the roster buttons tell the user.
namespace RosterMessages {
inline constexpr char NoTeam[] = "You must Select a Team or Select Auto Select";
inline constexpr char AtMaxPlayers[] = "At Maxplayers";
inline constexpr char NoBotSelected[] = "Select a bot to update.";
// A double quote would split the name when the roster files are read back.
inline constexpr char QuoteInName[] = "Bot names cannot contain a double quote.";
} // namespace RosterMessages

#pragma once

// Picture files that sit beside the executable; the names are appended to the program's folder.
namespace ProgramPictures {
inline constexpr char Banner[] = "\\kvl.jpg";
inline constexpr char Icon[] = "\\dodicon.ico";
inline constexpr char AlliedFlag[] = "\\alliedflag.jpg";
inline constexpr char AxisFlag[] = "\\axisflag.jpg";
inline constexpr char LandingCraft[] = "\\Landing_craft.jpg";
} // namespace ProgramPictures

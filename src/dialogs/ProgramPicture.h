#pragma once

// Picture files that sit beside the executable; the names are appended to the program's folder.
namespace ProgramPictures {
inline constexpr char Banner[] = "\\kvl.jpg";
inline constexpr char Icon[] = "\\dodicon.ico";
} // namespace ProgramPictures

#pragma once

namespace AppTitles {
inline constexpr char Application[] = "RirezEde Rudeve";
inline constexpr char MainWindow[] = "RirezEde Rudeve v1.2";
// Some dialogs spell the title this way.
inline constexpr char DialogVariant[] = "Rirezede Rudeve";
} // namespace AppTitles

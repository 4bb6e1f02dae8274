#pragma once

// Web and mail addresses the program links to. The real sites are not known to us, so these
// stand under the reserved example.org domain until they are.
namespace WebAddresses {
inline constexpr char GameSiteCaption[] = "www.dayofdefeat.example.org";
inline constexpr char GameSite[] = "https://www.dayofdefeat.example.org/";
inline constexpr char BotSiteCaption[] = "www.zuravare.example.org";
inline constexpr char BotSite[] = "https://www.zuravare.example.org/";
inline constexpr char AuthorName[] = "RirezEde Rudeve author";
inline constexpr char AuthorMail[] = "mailto:author@rudeve.example.org";
} // namespace WebAddresses

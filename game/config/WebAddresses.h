#pragma once
// The pages the about page and the help overlay open in the system browser:
// the manual shipped with the game data, and web pages whose two sites and
// video are settings (change them here).
#include <string>

#include "assets/AssetNames.h"
#include "plat/Assets.h"

namespace kelto {

/// The manual's file and the addresses of the maker's site, the game's site and the tutorial video.
struct WebAddresses {
    WebAddresses() = delete;

    static constexpr const char* makerSite = "https://vantorel.example";
    static constexpr const char* gameSite = "https://kelto.example";
    static constexpr const char* tutorialVideo = "https://www.youtube.com/results?search_query=Kelto+tutorial";

    static std::string makerFrontPage() { return makerSite; }
    /// The forum as the about page links it.
    static std::string makerForum() { return std::string(makerSite) + "/forum"; }
    /// The forum as the help overlay links it, with the closing slash.
    static std::string makerForumFolder() { return std::string(makerSite) + "/forum/"; }
    /// The manual page in the game data folder.
    static std::string manualFile() { return plat::Assets::resolve(std::string(assetnames::kManualPage)); }
    static std::string designPhilosophy() { return std::string(gameSite) + "/manual/Philosophy"; }
};

} // namespace kelto

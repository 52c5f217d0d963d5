#pragma once
#include <string>
#include <vector>

namespace Zenthar {

/// One of the maker's other games in the downloaded list.
struct MoreGame {
    std::string link;  ///< store link
    std::string icon;  ///< address of its icon image
    std::string name;  ///< display name
};

/// What the downloaded list of the maker's other games holds.
struct MoreGamesList {
    enum class Outcome {
        NotLoaded,   ///< nothing came: an empty body or "Page not found"
        Unreadable,  ///< the body is no XML document
        Broken,      ///< an `app` lacks its link, icon or name: the games before it are kept
        Complete,    ///< every `app` was read
    };
    Outcome outcome = Outcome::NotLoaded;
    /// The games in document order, without the one whose link contains the game's own
    /// identifier.
    std::vector<MoreGame> games;
};

/// Reads the list (`<moregames><app><link/><icon/><name/></app>…</moregames>`), leaving out
/// the game itself: every `app` whose link contains `ownIdentifier` (when it is not empty).
MoreGamesList ParseMoreGamesList(const std::string& body, const std::string& ownIdentifier);

}  // namespace Zenthar

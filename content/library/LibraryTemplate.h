#pragma once
// The library UI template ("Library/MoreGameUI"), made once per process by the library object:
// one overlay canvas over the game with the shared dim layer, the more-games list, the pop-ad
// carousel with its quit prompt, and the quit dialog that Back opens. Every panel starts hidden.
// No control opens the list or the carousel: only the dialog is reached in play.
#include <string>

namespace content {

class LibraryTemplate {
  public:
    static constexpr const char* Path = "Library/MoreGameUI";
    static constexpr int SortOrder = 100;  // over every screen of the game
    static constexpr int Tiles = 5;        // the list page's tiles, "Tile0" to "Tile4"

    static void Register();
    // The more-games text bundled with the template; "" with an error logged when unreadable.
    [[nodiscard]] static std::string GameInfo();
};

}  // namespace content

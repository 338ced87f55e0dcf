#include "content/library/LibraryTemplate.h"

#include <fstream>
#include <sstream>

#include "content/ContentData.h"
#include "content/library/LibraryPanels.h"
#include "content/library/PromoPictures.h"
#include "content/ui/Kit.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "promo/MoreGames.h"
#include "promo/PanelMask.h"
#include "promo/QuitGameNormal.h"
#include "promo/RateMoreGame.h"

namespace content {

using namespace platform;

std::string LibraryTemplate::GameInfo() {
    const std::string path = ContentData::Folder() + "/library/moregames.txt";
    std::ifstream in(path, std::ios::binary);  // binary: line ends stay as written
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        Log::Error("CONTENT: cannot read the more-games text '" + path +
                   "': the library's list and carousel stay empty");
        return "";
    }
    return text.str();
}

void LibraryTemplate::Register() {
    Resources::Register(Path, [] {
        // The root stays active: the Back key, the mask and the dialog owner live on it, and
        // the panels on its screen.
        auto root = Build("MoreGameUI");
        auto screen = kit::Screen(root, "Screen", SortOrder);
        auto dim = kit::DimLayer(screen).Active(false);
        LibraryPanels panels = LibraryPanels::Make(screen);
        root.With<MoreGames>([&](MoreGames& m) {
                m.gameInfo = GameInfo();
                m.icon_sprite = PromoPictures::Icons();
                m.big_sprite = PromoPictures::Banners();
                m.moreGameObj = panels.moreGames;
                m.quitGameObj = panels.quit;
                m.popAdObj = panels.popAd;
            })
            .With<QuitGameNormal>([&](QuitGameNormal& q) { q.quitgameObj = panels.quit; })
            .Add<RateMoreGame>()
            .With<PanelMask>([&](PanelMask& p) {
                p.popad = panels.popAd;
                p.moreGame = panels.moreGames;
                p.quitGame = panels.quit;
                p.mask = dim;
            });
        panels.Wire(root.Get<QuitGameNormal>());
        return root.Object();
    });
}

}  // namespace content

// The store pages of the promoted games and of this game, and the click record.
#include "platform/core/Log.h"
#include "platform/services/App.h"
#include "platform/services/HostBridge.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "promo/MoreGames.h"

using namespace platform;

namespace {

// AllClickUrl asks for this many recorded clicks, and SaveClickUrlIdx ignores games beyond it.
constexpr int RecordedGames = 3;  // url_0, url_1, url_2

// Index 2 gives "url_2". Both the writer and the reader of the click record build their key here,
// so the two cannot drift apart.
std::string ClickKey(int index) {
    return "url_" + std::to_string(index);
}

}  // namespace

void MoreGames::ClickUrl(int _idx) {
    OpenStorePage(_idx);
}

void MoreGames::ClickSpecialUrl(int _idx) {
    OpenStorePage(_idx);
}

// An index outside the identifier list ends in a warning, with no page opened and no click
// recorded. The index counts kept identifiers, not titles.
void MoreGames::OpenStorePage(int _idx) {
    if (_idx < 0 || _idx >= static_cast<int>(moregame_url.size())) {
        Log::Warning("MoreGames on '" + Object().Name() + "': promoted game " +
                     std::to_string(_idx) + " has no store identifier (the list holds " +
                     std::to_string(moregame_url.size()) + "), so nothing opens");
        return;
    }
    App::OpenURL(pre_url() + moregame_url[static_cast<std::size_t>(_idx)]);
    SaveClickUrlIdx(_idx);
}

// Stores the index plus one, so game 0 is saved as 1 and differs from the default 0 that
// AllClickUrl reads for an unopened game. Game 3 and later open their page without a record.
void MoreGames::SaveClickUrlIdx(int _idx) {
    if (_idx >= 0 && _idx < RecordedGames) Prefs::SetInt(ClickKey(_idx), _idx + 1);
}

// One game without a record is enough for false, and ShowLocalAd then shows its panel.
bool MoreGames::AllClickUrl() {
    for (int i = 0; i < RecordedGames; ++i) {
        if (Prefs::GetInt(ClickKey(i), 0) < 1) return false;
    }
    return true;
}

void MoreGames::RateCurApp() {
    if (!App::IsAndroid()) return;
    // Declared outside the block, so the name outlives the host handles and the page opens after
    // they are released.
    std::string packageName;
    {
        // Declared outermost first, so the handles go innermost first, also when a call throws.
        HostClass player = HostBridge::FindClass(Settings::GetString("host.playerClass"));
        HostObject activity = player.GetStaticObject("currentActivity");
        HostObject context = activity.CallObject("getApplicationContext");
        packageName = context.CallString("getPackageName");
    }
    App::OpenURL(pre_url() + packageName);
}

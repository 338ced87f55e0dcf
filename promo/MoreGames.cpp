// The promoted games: the more-games text, the panels, the getters.
#include "promo/MoreGames.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/App.h"
#include "promo/OnePerProcess.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

namespace {

// Logged by SetContents once for each non-empty piece of a text that is too short.
const char* const ContentsError = "contents has error.";

// The getters get their empty result here: with a list of 3, index 2 gives the last entry, while 3
// or -1 gives T{}. The negative test must come before the cast to size_t, which would turn -1 into
// a huge index.
template <typename T>
T Entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return T{};
    return list[static_cast<std::size_t>(index)];
}

// A text with n line feeds gives n + 1 pieces: "a", an empty line and "b" give three, and an empty
// text gives one empty piece. SetContents takes the role of a piece from its number, so the empty
// ones must stay in.
std::vector<std::string> SplitAtLineFeeds(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', from)) {
        pieces.push_back(text.substr(from, lf - from));
        from = lf + 1;
    }
    // After a closing line feed, from equals text.size(), which substr accepts, so the last piece
    // is then empty.
    pieces.push_back(text.substr(from));
    return pieces;
}

}  // namespace

// Callers append a package identifier directly after "id=". QuorvelSdk has a member of the same
// name that leads to the developer page instead.
std::string MoreGames::pre_url() {
    return "https://" + App::StoreWebHost() + "/store/apps/details?id=";
}

Ref<MoreGames> MoreGames::Instance() {
    // The search runs only while no live object is registered, and its result is stored. If that
    // object's Awake comes later, ClaimOnePerProcess still accepts it, because it compares the
    // registered object with self.
    if (!_instance) _instance = SceneObject::FindFirstOfType<MoreGames>();
    return _instance;
}

void MoreGames::Awake() {
    SetContents();
    // Must follow SetContents, which fills the list counted here.
    count = static_cast<int>(moregame_titles.size());
    duplicate = !ClaimOnePerProcess(_instance, this);
}

void MoreGames::Start() {
    // Going on would let the duplicate replace the registered object in _instance shortly before
    // it is destroyed itself.
    if (duplicate) return;  // its removal is only due at the end of the frame
    _instance = this;
    HideAllObjs();
}

// The names are plain literals, so renaming a method does not change the name it is registered
// under.
void MoreGames::DeclareMethods(MethodTable& t) {
    Behaviour::DeclareMethods(t);
    t.Add("HideAllObjs", &MoreGames::HideAllObjs);
    t.Add("ShowLocalAd", &MoreGames::ShowLocalAd);
    t.Add("OpenMoreGames", &MoreGames::OpenMoreGames);
    t.Add("OpenMoreGamesFromQuit", &MoreGames::OpenMoreGamesFromQuit);
    t.Add("OpenQuitGame", &MoreGames::OpenQuitGame);
    t.Add("CloseMoreGames", &MoreGames::CloseMoreGames);
    t.Add("CloseQuitGame", &MoreGames::CloseQuitGame);
    t.Add("ClosePopAd", &MoreGames::ClosePopAd);
    t.Add("CloseApp", &MoreGames::CloseApp);
    t.Add("RateApp", &MoreGames::RateApp);
    t.Add("DownloadForFree", &MoreGames::DownloadForFree);
    t.Add("DownGame", &MoreGames::DownGame);
    t.Add("ClickUrl", &MoreGames::ClickUrl);
    t.Add("ClickSpecialUrl", &MoreGames::ClickSpecialUrl);
}

void MoreGames::SetContents() {
    // Clearing first makes a repeated call replace the lists instead of adding to them.
    moregame_titles.clear();
    moregame_des.clear();
    moregame_url.clear();
    const std::vector<std::string> pieces = SplitAtLineFeeds(gameInfo);
    // The lists are already empty here, so a short text also removes what an earlier call had
    // read. An empty text gives one empty piece and logs nothing.
    if (pieces.size() < 3) {
        for (const std::string& piece : pieces) {
            if (!piece.empty()) Log::Error(ContentsError);
        }
        return;
    }
    // Skipped pieces still advance i, so a blank line does not shift the roles of the lines after
    // it. With the lines "A", "com.x.a", "one", "B", blank, "two", pieces 0 and 3 are titles, 1 is
    // an identifier, 2 and 5 are descriptions; the lists end with 2 titles, 1 identifier and 2
    // descriptions.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (piece.empty()) continue;
        switch (i % 3) {
            case 0:
                moregame_titles.push_back(piece);
                break;
            case 1:
                // The match may be anywhere in the line, not just at its start.
                if (piece.find("com.") != std::string::npos) moregame_url.push_back(piece);
                break;
            default:
                moregame_des.push_back(piece);
                break;
        }
    }
}

// A panel that is not set is passed over, so callers need no test of their own.
void MoreGames::Show(const Ref<SceneObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

void MoreGames::HideAllObjs() {
    Show(moreGameObj, false);
    Show(quitGameObj, false);
    Show(popAdObj, false);
}

void MoreGames::ShowLocalAd() {
    // Once the three recorded games have been opened, the call leaves all panels as they are,
    // including one that is already showing.
    if (AllClickUrl()) return;
    Show(popAdObj, true);
    Show(moreGameObj, false);
    Show(quitGameObj, false);
}

void MoreGames::OpenMoreGames() {
    // Without a library object in the loaded scenes, the button does nothing.
    if (auto sdk = QuorvelSdk::Instance()) sdk->OpenMoreGame();
}

void MoreGames::OpenMoreGamesFromQuit() {
    OpenMoreGames();
}

void MoreGames::OpenQuitGame() {
    OpenMoreGames();
}

void MoreGames::CloseMoreGames() {}

void MoreGames::CloseQuitGame() {
    Show(quitGameObj, false);
}

void MoreGames::ClosePopAd() {
    Show(popAdObj, false);
}

void MoreGames::CloseApp() {
    App::Quit();
}

void MoreGames::RateApp() {
    RateCurApp();
}

void MoreGames::DownloadForFree() {
    Log::Info("download for free!");
}

void MoreGames::DownGame() {
    Log::Info("download game!");
}

Texture MoreGames::GetNormalIconTexture(int _idx) const {
    return Entry(icon_sprite, _idx);
}
// Reads the same icon list as GetNormalIconTexture; the wide pictures come from GetBannerTexture.
Texture MoreGames::GetBannerIconTexture(int _idx) const {
    return Entry(icon_sprite, _idx);
}
Texture MoreGames::GetBannerTexture(int _idx) const {
    return Entry(big_sprite, _idx);
}
std::string MoreGames::GetMoreGameTitle(int _idx) const {
    return Entry(moregame_titles, _idx);
}
std::string MoreGames::GetBannerTitle(int _idx) const {
    return Entry(moregame_titles, _idx);
}
std::string MoreGames::GetMoreGameDes(int _idx) const {
    return Entry(moregame_des, _idx);
}

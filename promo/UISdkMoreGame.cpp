/*
 * Fills a list of tiles from MoreGames at start and turns a tap on a tile back into a game index.
 * Filling goes by the tile's position in allIconObj, while a tap goes by the number in the tile's
 * name, so the two must agree for a tile to open the game it shows. Without a MoreGames instance
 * no tile is filled and no link opens.
 */
#include "promo/UISdkMoreGame.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/present/RawImage.h"
#include "platform/present/Text.h"
#include "promo/MoreGames.h"

using namespace platform;

namespace {

// The index after `prefix` characters of the name, when the rest is wholly a decimal number.
std::optional<int> IndexInName(const std::string& name, std::size_t prefix) {
    if (name.size() <= prefix) return std::nullopt;
    const char* first = name.data() + prefix;
    const char* last = name.data() + name.size();
    int index = 0;
    auto [end, error] = std::from_chars(first, last, index);
    // Parsing must use up the whole tail: "Tile12" with prefix 4 gives 12, while "Tile2 (1)" stops
    // at the space and gives none. A number too large for int also gives none.
    if (error != std::errc() || end != last) return std::nullopt;
    return index;
}

template <typename T>
Ref<T> ChildPart(SceneObject& tile, const char* child) {
    // A missing child and a child without the component both come back as an empty reference, so
    // the caller skips just that part of the tile.
    Transform* t = tile.GetTransform().Find(child);
    return t ? t->Object().GetComponent<T>() : Ref<T>();
}

}  // namespace

void UISdkMoreGame::Start() {
    CallRepeating("UpdateBanner", 2, 2);
    CallRepeating("CheckDot", 0, 0.5f);
    InitUI();
}

void UISdkMoreGame::DeclareMethods(MethodTable& t) {
    Behaviour::DeclareMethods(t);
    t.Add("InitUI", &UISdkMoreGame::InitUI);
    t.Add("OnBtnCloseClick", &UISdkMoreGame::OnBtnCloseClick);
    t.Add("UpdateBanner", &UISdkMoreGame::UpdateBanner);
    t.Add("CheckDot", &UISdkMoreGame::CheckDot);
}

void UISdkMoreGame::InitUI() {
    InitPage();
}

void UISdkMoreGame::InitPage() {
    const int n = MoreGames::count;
    Ref<MoreGames> games = MoreGames::Instance();
    for (std::size_t i = 0; i < allIconObj.size(); ++i) {
        const Ref<SceneObject>& tile = allIconObj[i];
        if (!tile) continue;
        const int index = static_cast<int>(i);
        // Tested before the instance, so surplus tiles go off even without one. With a count of 3
        // and five tiles, tiles 3 and 4 are switched off.
        if (index >= n) {
            tile->SetActive(false);
            continue;
        }
        if (!games) continue;
        if (auto icon = ChildPart<RawImage>(*tile, "Icon")) {
            icon->SetTexture(games->GetNormalIconTexture(index));
        }
        if (auto title = ChildPart<Text>(*tile, "Title")) {
            title->SetText(games->GetMoreGameTitle(index));
        }
        if (auto des = ChildPart<Text>(*tile, "Des")) des->SetText(games->GetMoreGameDes(index));
    }
}

void UISdkMoreGame::ClickIconURL(const Ref<SceneObject>& _obj) {
    if (!_obj) return;
    std::optional<int> index = IndexInName(_obj->Name(), 4);
    if (!index) {
        Log::Warning("UISdkMoreGame: tile '" + _obj->Name() +
                     "' is not named by a 4-character prefix and its index, so nothing opens");
        return;
    }
    if (auto games = MoreGames::Instance()) games->ClickUrl(*index);
}

void UISdkMoreGame::ClickBannerURL(const Ref<SceneObject>& obj) {
    if (!obj) return;
    std::optional<int> index = IndexInName(obj->Name(), 6);
    // Unlike a tile tap, a name without a usable number is passed over here with no warning.
    if (!index) return;
    if (auto games = MoreGames::Instance()) games->ClickSpecialUrl(*index);
}

void UISdkMoreGame::OnBtnCloseClick() {
    if (auto games = MoreGames::Instance()) games->CloseMoreGames();
}

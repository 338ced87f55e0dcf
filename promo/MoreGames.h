#pragma once
// The studio's promoted games, read from the more-games text of the library UI template, with
// their icon and banner pictures; owner of the template's three panels (more-games list, quit
// panel, pop-ad panel) and of every store link of a promoted game. One per process: a duplicate
// destroys itself at creation. Main thread only.
//
// The more-games text: one value per line, three lines per game (title, store package
// identifier, description). It is split at every line feed only (a carriage return stays in
// its line); pieces are numbered from 0, empty ones included, and an empty piece is skipped. A
// text of fewer than three pieces stores nothing. Piece i goes by i mod 3: 0 a title, 2 a
// description, 1 an identifier, kept only when it contains "com." (a dropped identifier moves
// the later ones up one place).
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/present/Texture.h"

class MoreGames : public platform::Behaviour {
  public:
    std::vector<platform::Texture> icon_sprite;  // icon of promoted game i at index i
    std::vector<platform::Texture> big_sprite;   // banner of promoted game i (carousel slides)
    std::string gameInfo;                        // the more-games text
    platform::Ref<platform::SceneObject> moreGameObj;  // the more-games list panel
    platform::Ref<platform::SceneObject> quitGameObj;  // the quit panel
    platform::Ref<platform::SceneObject> popAdObj;     // the pop-ad panel (carousel)

    std::vector<std::string> moregame_titles;
    std::vector<std::string> moregame_des;
    std::vector<std::string> moregame_url;  // store package identifiers

    // Titles of the last MoreGames made (a destroyed duplicate sets it too); the list page
    // shows this many tiles.
    static inline int count = 0;
    static inline platform::Ref<MoreGames> _instance;

    // The store's app-details page: "https://" store.webHost "/store/apps/details?id=".
    [[nodiscard]] static std::string pre_url();

    // The registered object; when it is gone, the first live one in the loaded scenes.
    static platform::Ref<MoreGames> Instance();

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void SetContents();  // reads gameInfo into the three lists
    void HideAllObjs();  // the three panels off
    void ShowLocalAd();  // pop-ad on, the others off, unless all three first games were opened

    // ---- Buttons of the template ----
    void OpenMoreGames();          // the studio's developer page; no panel changes
    void OpenMoreGamesFromQuit();  // the same
    void OpenQuitGame();           // the same
    void CloseMoreGames();         // no effect
    void CloseQuitGame();          // quit panel off
    void ClosePopAd();             // pop-ad panel off
    void CloseApp();               // quits the application
    void RateApp();                // this game's store page
    void DownloadForFree();        // log only
    void DownGame();               // log only

    // ---- Store links: promoted game _idx; outside the identifier list nothing opens ----
    void ClickUrl(int _idx);
    void ClickSpecialUrl(int _idx);
    // This game's store page, by the package name the Android host gives; nothing off
    // Android. A failing host call is raised to the caller after every handle is released,
    // and no page opens.
    static void RateCurApp();

    // ---- Data of promoted game _idx: an empty picture or text outside the lists ----
    [[nodiscard]] platform::Texture GetNormalIconTexture(int _idx) const;
    [[nodiscard]] platform::Texture GetBannerIconTexture(int _idx) const;
    [[nodiscard]] platform::Texture GetBannerTexture(int _idx) const;
    [[nodiscard]] std::string GetMoreGameTitle(int _idx) const;
    [[nodiscard]] std::string GetBannerTitle(int _idx) const;
    [[nodiscard]] std::string GetMoreGameDes(int _idx) const;

  private:
    void OpenStorePage(int _idx);
    static void SaveClickUrlIdx(int _idx);
    static bool AllClickUrl();
    static void Show(const platform::Ref<platform::SceneObject>& panel, bool on);

    bool duplicate = false;
};

#pragma once
// The pop-ad carousel: a strip of three banner slides that moves sideways every three seconds
// of game time (at 3000 units per second of real time), three page dots, and the icon, title
// and a made-up review count of the game on show; the banner opens that game's store page. It
// also carries the buttons of a quit prompt. Cycle: slide 0 rests at offset 892 until 3 s, then
// slides to 0 (slide 1), from 6 s to -892 (slide 2), and jumps back at 9 s. Frame phase.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {
class Image;
class RawImage;
class Text;
}  // namespace platform

class UISdkInterstitial : public platform::Behaviour {
  public:
    platform::Ref<platform::Transform> content;  // the strip; only its local x changes
    float distance = 0;                          // the strip's local x
    platform::Vector3 contentVec;                // the last position written to the strip
    float bounceFri = 3000;                      // units per second of real time
    float time = 0;                              // seconds into the cycle, game time
    platform::Ref<platform::Image> dot1, dot2, dot3;
    std::vector<platform::Ref<platform::RawImage>> pop_image;  // slide i at index i
    platform::Ref<platform::RawImage> pop_icon;
    platform::Ref<platform::Text> pop_name;
    platform::Ref<platform::Text> pop_pinglun;

    static inline platform::Ref<UISdkInterstitial> _instance;
    [[nodiscard]] static platform::Ref<UISdkInterstitial> Instance() { return _instance; }
    static inline int _index = 0;  // slide on show = promoted-game index, 0 to 2

    std::array<std::string, 3> pinglunNum;  // review-count texts of slides 0, 1, 2

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void UpdateScroll();
    void OpenBigURL();  // store page of the game on show
    void QuitGame_BtnNo();
    void OnBtnCloseClick(const platform::Ref<platform::SceneObject>& _obj);
    void QuitGame_BtnYes();
    void QuitGame_BtnMoreGame();
    void OnDownloadClick() {}
    void UpdateCurBanner() {}
    void CheckDot() {}

    // "(r div 1000,r mod 1000)" for r in 1000..4999: 1005 gives "(1,5)".
    [[nodiscard]] static std::string ReviewCountText(int r);

  private:
    void OpenCurBannerUrl(const platform::Ref<platform::SceneObject>& _obj);
    [[nodiscard]] static std::string GetPinglunNum();
    void UpdateCurGamePage();
    void Dots(bool first, bool second, bool third);
    platform::Routine Init();
};

#pragma once
// A sprite shown on a canvas, filling the element's UIRect, tinted by a colour. Besides the
// colour's alpha it has a fade alpha of its own (1 at start) that CrossFadeAlpha moves over
// time; what shows is colour alpha x fade alpha.
#include "platform/present/Color.h"
#include "platform/present/LiveComponent.h"
#include "platform/present/Sprite.h"

namespace platform {

class Image : public LiveComponent<Image> {
  public:
    explicit Image(Sprite sprite = {}, Color color = Color::White())
        : sprite(std::move(sprite)), color(color) {}

    [[nodiscard]] const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite s) { sprite = std::move(s); }  // empty: a plain rectangle in the colour
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

    // ---- Fade (runs in the animation phase; the colour is not touched) ----
    [[nodiscard]] float FadeAlpha() const { return fadeAlpha; }
    // Moves the fade alpha linearly to `alpha` (clamped to 0..1) over `seconds` of game time,
    // or of real time when ignoreTimeScale is set; 0 seconds sets it at once. A new fade
    // replaces a running one; the fade ends where it is when the image stops being live, and
    // an image that is not live does not start one (logged).
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);
    [[nodiscard]] bool IsFading() const { return fading; }
    [[nodiscard]] float ShownAlpha() const { return color.a * fadeAlpha; }

  protected:
    void OnDead() override;

  private:
    friend void detail::AdvanceImageFades();
    void AdvanceFade();

    Sprite sprite;
    Color color;
    float fadeAlpha = 1;
    bool fading = false;
    float fadeFrom = 1, fadeTo = 1, fadeSeconds = 0, fadeElapsed = 0;
    bool fadeRealTime = false;
    long long fadeStartFrame = -1;
};

}  // namespace platform

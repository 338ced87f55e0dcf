/*
 * Moves a strip through three rest positions on a repeating clock that Update advances by the
 * frame time. The clock picks the target, SmoothDamp eases distance towards it, and the result is
 * written to the strip at the end of the frame. The slide index goes into the static that
 * UISdkInterstitial also writes and reads.
 */
#include "promo/ScrollViewController.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/present/Image.h"
#include "promo/UISdkInterstitial.h"

using namespace platform;

namespace {

constexpr float SlideOffset = 892;
constexpr float SmoothTime = 0.3f;  // seconds

void Mark(const Ref<Image>& dot, bool current) {
    if (dot) dot->SetColor(current ? Color::Black() : Color::White());
}

}  // namespace

void ScrollViewController::Start() {
    distance = SlideOffset;
    UISdkInterstitial::_index = 0;
    if (content) content->SetLocalPosition({SlideOffset, 0, 0});
    Dots(true, false, false);
}

void ScrollViewController::Update() {
    const float dt = Time::Delta();
    time += dt;
    // Distance falls below 0 only once the slide to -892 has begun, so this test keeps the first
    // slide from pulling the strip back after that.
    if (time > 1 && distance >= 0) {
        distance = Mathf::SmoothDamp(distance, 0, bounceFri, SmoothTime, dt);
        Dots(false, true, false);
        UISdkInterstitial::_index = 1;
    }
    if (time > 5 && time < 10) {
        distance = Mathf::SmoothDamp(distance, -SlideOffset, bounceFri, SmoothTime, dt);
        Dots(false, false, true);
        UISdkInterstitial::_index = 2;
    }
    if (time > 10) {
        distance = SlideOffset;
        Dots(true, false, false);
        time = 0;
        UISdkInterstitial::_index = 0;
    }
    contentVec = {distance, 0, 0};
    if (content) content->SetLocalPosition(contentVec);
}

void ScrollViewController::Dots(bool first, bool second, bool third) {
    Mark(dot1, first);
    Mark(dot2, second);
    Mark(dot3, third);
}

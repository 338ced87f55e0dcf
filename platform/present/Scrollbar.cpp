/*
 * Keeps a scroll bar's value and tells listeners when it changes. Pointer presses and drags reach
 * DragTo, which turns a pixel into a fraction along the bar and passes it to SetValue, the same
 * path the game uses.
 */
#include "platform/present/Scrollbar.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneObject.h"
#include "platform/present/UIRect.h"

namespace platform {

// A value that is not a number starts the bar at 0, with nothing logged.
Scrollbar::Scrollbar(ScrollbarDirection d, float v)
    : direction(d), value(std::isnan(v) ? 0 : Mathf::Clamp01(v)) {}

void Scrollbar::SetValue(float v) {
    if (std::isnan(v)) {
        Log::Error("UI: scroll bar on '" + Name() + "': value must be a number; ignored");
        return;
    }
    float clamped = Mathf::Clamp01(v);
    // Compared after clamping, so dragging further past an end that is already reached runs no
    // listener.
    if (clamped == value) return;
    value = clamped;
    // Listeners run from a copy, since one of them may add or remove listeners during the loop.
    std::vector<std::function<void(float)>> runs = listeners;
    std::string name = Name();
    for (const auto& listener : runs)
        Guarded("Scrollbar '" + name + "'", "value listener", [&] { listener(clamped); });
}

void Scrollbar::AddListener(std::function<void(float)> listener) {
    if (listener) listeners.push_back(std::move(listener));
}

void Scrollbar::DragTo(Vector2 pixel) {
    Ref<UIRect> rect = GetComponent<UIRect>();
    if (!rect) return;
    auto corners = rect->ScreenCorners();
    if (!corners) return;
    // Along the bottom edge for a horizontal bar, the left edge for a vertical one.
    Vector2 start = (*corners)[0];
    Vector2 end = direction == ScrollbarDirection::LeftToRight ? (*corners)[1] : (*corners)[3];
    Vector2 axis = end - start;
    float lengthSquared = axis.x * axis.x + axis.y * axis.y;
    if (lengthSquared <= 0) return;
    Vector2 offset = pixel - start;
    // Projects the pointer on the bar's edge, which also works for a rotated bar. From (100, 50)
    // to (300, 50), a pointer at (150, 80) gives 50 * 200 / 40000 = 0.25; its height has no
    // effect.
    SetValue((offset.x * axis.x + offset.y * axis.y) / lengthSquared);
}

}  // namespace platform

#include "platform/present/UIRouter.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/present/Canvas.h"
#include "platform/present/Input.h"
#include "platform/present/Selectable.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"

namespace platform {
namespace {

struct RouterState {
    Ref<Selectable> pressed;
};

RouterState& State() {
    static RouterState state;
    return state;
}

// Sibling indices from the canvas down to the element: later in this order draws on top.
std::vector<int> DrawPath(const Transform& element, const Transform& canvas) {
    std::vector<int> path;
    for (const Transform* t = &element; t && t != &canvas; t = t->Parent())
        path.push_back(t->SiblingIndex());
    return {path.rbegin(), path.rend()};
}

}  // namespace

bool UIRouter::CanTake(Selectable& control, Vector2 pixel) {
    if (!control.IsLive() || !control.IsInteractable()) return false;
    Ref<UIRect> rect = control.GetComponent<UIRect>();
    if (!rect) {
        if (!control.warnedNoRect) {
            Log::Warning("UI: " + control.ClassName() + " on '" + control.Name() +
                         "' has no UIRect, so the pointer cannot reach it; add one");
            control.warnedNoRect = true;
        }
        return false;
    }
    Ref<Canvas> canvas = rect->OwningCanvas();
    if (!canvas || !canvas->IsLive()) return false;
    Ref<UIHitTester> tester = canvas->GetComponent<UIHitTester>();
    if (!tester || !tester->IsLive()) return false;
    return rect->ContainsScreenPoint(pixel);
}

bool UIRouter::IsAbove(Selectable& a, Selectable& b) {
    Canvas& ca = *a.GetComponent<UIRect>()->OwningCanvas();
    Canvas& cb = *b.GetComponent<UIRect>()->OwningCanvas();
    if (&ca != &cb) {
        if (ca.Mode() != cb.Mode()) return ca.Mode() == CanvasMode::Overlay;
        if (ca.Mode() == CanvasMode::Camera &&
            ca.WorldCamera()->Depth() != cb.WorldCamera()->Depth()) {
            return ca.WorldCamera()->Depth() > cb.WorldCamera()->Depth();
        }
        if (ca.SortOrder() != cb.SortOrder()) return ca.SortOrder() > cb.SortOrder();
        return ca.CreationId() > cb.CreationId();
    }
    // A descendant draws after its ancestor, so a longer path that shares the prefix is above.
    return DrawPath(b.GetTransform(), ca.GetTransform()) <
           DrawPath(a.GetTransform(), ca.GetTransform());
}

Selectable* UIRouter::TopmostAt(Vector2 pixel) {
    Selectable* best = nullptr;
    for (Selectable* control : Selectable::Live()) {
        if (!CanTake(*control, pixel)) continue;
        if (!best || IsAbove(*control, *best)) best = control;
    }
    return best;
}

void UIRouter::Step() {
    RouterState& s = State();
    Vector3 p3 = Input::PointerPosition();
    Vector2 pixel{p3.x, p3.y};
    if (Input::PointerDown(0)) {
        if (Selectable* old = s.pressed.TryGet()) old->pressed = false;
        Selectable* hit = TopmostAt(pixel);
        s.pressed = hit ? Ref<Selectable>(hit) : Ref<Selectable>();
        if (hit) {
            hit->pressed = true;
            hit->OnPointerPress(pixel);
        }
    } else if (Input::PointerHeld(0)) {
        Selectable* held = s.pressed.TryGet();
        if (held && held->IsLive() && held->IsInteractable()) held->OnPointerDrag(pixel);
    }
    if (Input::PointerUp(0)) {
        Selectable* held = s.pressed.TryGet();
        s.pressed.Reset();
        if (held) held->pressed = false;
        if (held && held->IsLive() && held->IsInteractable())
            held->OnPointerRelease(pixel, TopmostAt(pixel) == held);
    }
}

void UIRouter::Reset() {
    if (Selectable* held = State().pressed.TryGet()) held->pressed = false;
    State().pressed.Reset();
}

namespace detail {
void RouteUI() {
    UIRouter::Step();
}
void ResetUIRouting() {
    UIRouter::Reset();
}
}  // namespace detail

}  // namespace platform

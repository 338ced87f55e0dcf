#pragma once
// A UI scroll bar: a value 0..1 that the game sets and the pointer drags (the value follows the
// pointer's place along the bar while it is held). Listeners hear every change, inside the
// error guard.
#include <functional>
#include <vector>

#include "platform/present/Selectable.h"

namespace platform {

enum class ScrollbarDirection { LeftToRight, BottomToTop };

class Scrollbar : public Selectable {
  public:
    explicit Scrollbar(ScrollbarDirection direction = ScrollbarDirection::LeftToRight,
                       float value = 0);

    [[nodiscard]] float Value() const { return value; }
    // Clamped to 0..1; listeners run when the value changes. Not a number: logged, ignored.
    void SetValue(float v);
    [[nodiscard]] ScrollbarDirection Direction() const { return direction; }

    void AddListener(std::function<void(float)> listener);
    void RemoveAllListeners() { listeners.clear(); }

  protected:
    void OnPointerPress(Vector2 pixel) override { DragTo(pixel); }
    void OnPointerDrag(Vector2 pixel) override { DragTo(pixel); }

  private:
    void DragTo(Vector2 pixel);

    ScrollbarDirection direction;
    float value;
    std::vector<std::function<void(float)>> listeners;
};

}  // namespace platform

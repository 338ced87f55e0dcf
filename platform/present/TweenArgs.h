#pragma once
// The named parameters of a tween, with names compared ignoring case:
//
//   Tween::MoveFrom(popUp, {{"y", 1000}, {"time", 0.4f}, {"easetype", "spring"}});
//   Tween::ValueTo(dial, {{"from", 0}, {"to", -360}, {"time", 15},
//                         {"onupdate", "RotateAmount"}});
//
// See Tween for the names each kind reads.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/present/TweenValue.h"

namespace platform {

class TweenArgs {
  public:
    using Item = std::pair<std::string, TweenValue>;

    TweenArgs() = default;
    TweenArgs(std::initializer_list<Item> items);

    // A later value of the same name replaces the earlier one.
    TweenArgs& Set(std::string name, TweenValue value);
    [[nodiscard]] const TweenValue* Find(std::string_view name) const;  // null when absent
    [[nodiscard]] const std::vector<Item>& Items() const { return items; }

  private:
    std::vector<Item> items;
};

}  // namespace platform

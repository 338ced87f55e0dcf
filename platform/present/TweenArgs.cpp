/*
 * Keeps a tween's parameters in a list searched front to back, so a name occurs at most once and
 * keeps its first spelling.
 */
#include "platform/present/TweenArgs.h"

#include "platform/present/EqualsIgnoringCase.h"

namespace platform {

TweenArgs::TweenArgs(std::initializer_list<Item> list) {
    // Going through Set merges repeats: {{"x", 1}, {"X", 2}} leaves one item, "x" with 2.
    for (const Item& item : list) Set(item.first, item.second);
}

TweenArgs& TweenArgs::Set(std::string name, TweenValue value) {
    for (Item& item : items) {
        if (detail::EqualsIgnoringCase(item.first, name)) {
            item.second = std::move(value);
            return *this;
        }
    }
    items.emplace_back(std::move(name), std::move(value));
    return *this;
}

// The pointer leads into the list, so use it before a Set that adds a name.
const TweenValue* TweenArgs::Find(std::string_view name) const {
    for (const Item& item : items) {
        if (detail::EqualsIgnoringCase(item.first, name)) return &item.second;
    }
    return nullptr;
}

}  // namespace platform

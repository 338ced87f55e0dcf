#pragma once
// The rate pop-up: five stars, then a rate button (four or five stars, pays RateCoins two
// seconds later) or a thank-you button (one to three). Either button stores "IsRated", tells
// the rate button handlers and closes. It hides itself at creation, so it must be active when
// the first scene loads; only scene bindings open it.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class RatePage : public platform::Behaviour {
  public:
    // A callback told when the player has rated. `owner` identifies it for removal.
    class RateSuccessCheck {
      public:
        RateSuccessCheck(const void* owner, std::function<void()> fn)
            : owner(owner), fn(std::move(fn)) {}
        void Invoke() const {
            if (fn) fn();
        }
        [[nodiscard]] const void* Owner() const { return owner; }

      private:
        const void* owner;
        std::function<void()> fn;
    };

    // The callbacks, fired in the order added. Adding and removing each replace the whole list
    // in one atomic step, so a firing in progress keeps the list it started with.
    class RateSuccessEvent {
      public:
        RateSuccessEvent();
        void Add(RateSuccessCheck callback);
        void Remove(const void* owner);  // every callback of `owner`
        [[nodiscard]] bool HasCallbacks() const;
        void Invoke() const;
        void Clear();

      private:
        using List = std::vector<RateSuccessCheck>;
        std::atomic<std::shared_ptr<const List>> list;
    };

    static inline RateSuccessEvent RateSuccessCallBack;
    static inline platform::Ref<RatePage> instance;
    platform::Ref<platform::SceneObject> PopUp;                   // the panel that springs in
    std::vector<platform::Ref<platform::SceneObject>> FillStars;  // the lit stars, first to last
    platform::Ref<platform::SceneObject> RateBtn;
    platform::Ref<platform::SceneObject> ThankYouBtn;
    platform::Ref<platform::Text> Desc;  // the question; AdManager.RateDesc replaces it

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void Open();
    // Lights the first `StarCount` stars (no more than there are); stars lit by an earlier,
    // higher click stay lit. Above 3 offers the rate button, else the thank-you button.
    void StarClick(int StarCount);
    void RateClick();
    void ThankYouClick();  // counts as rated too, without coins
    void Close();

  private:
    void Rated();
};

#pragma once
// Watches a transform and its parents up to a stop transform, and queues its follower with the
// world when any of them is written, so the follower reads its pose again before the next step
// or ray cast. Static colliders, colliders on a body's children and kinematic bodies use it.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform::physics {

class PoseFollower {
  public:
    virtual void FollowPose() = 0;

  protected:
    ~PoseFollower() = default;
};

class ChainWatch final : public TransformWatcher {
  public:
    explicit ChainWatch(PoseFollower& follower) : follower(follower) {}
    ~ChainWatch();
    ChainWatch(const ChainWatch&) = delete;
    ChainWatch& operator=(const ChainWatch&) = delete;

    // Watches `from` and each parent up to, not including, `stop` (null: up to the root).
    void Watch(Transform& from, const Transform* stop);
    void Unwatch();
    // Watches again when the hierarchy between `from` and `stop` is not the one watched.
    void Rewatch(Transform& from, const Transform* stop);

    void OnTransformChanged() override;
    // The world's flush: clears the queued mark and lets the follower read its pose.
    void Follow();
    bool queued = false;

  private:
    [[nodiscard]] bool Matches(const Transform& from, const Transform* stop) const;

    PoseFollower& follower;
    std::vector<Ref<Transform>> chain;
    bool watching = false;
};

}  // namespace platform::physics

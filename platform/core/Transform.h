#pragma once
// Position, rotation and scale of a scene object, local to its parent, and the hierarchy.
// Axes: y up, z forward, x right. Angles in degrees. World values are derived from the parents
// on each read, so a parent's move is seen at once.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

enum class Space { Self, World };

// Told after each write to a transform's position, rotation, scale or parent. Physics uses it to
// follow static colliders and kinematic bodies without polling every transform each step.
class TransformWatcher {
  public:
    virtual void OnTransformChanged() = 0;

  protected:
    ~TransformWatcher() = default;
};

class Transform : public Component {
  public:
    // Local pose (relative to the parent).
    [[nodiscard]] Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 p);
    [[nodiscard]] Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion q);
    // Euler angles read back exactly as last written, in [0, 360), until the rotation changes
    // otherwise.
    [[nodiscard]] Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    [[nodiscard]] Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 s);

    // World pose.
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 p);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    [[nodiscard]] Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::Right(); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::Up(); }

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

    // Points carry position, rotation and scale; directions only rotation; vectors rotation and
    // scale.
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 world) const;
    [[nodiscard]] Vector3 TransformVector(Vector3 local) const;

    // Hierarchy.
    [[nodiscard]] Transform* Parent() const;
    // Re-parents; with worldPositionStays the world pose is kept, else the local pose is.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const;
    [[nodiscard]] Transform& Child(int index) const;  // throws std::out_of_range when missing
    // A descendant by slash-separated path of names ("Body/Wheel"); null when missing.
    [[nodiscard]] Transform* Find(const std::string& path) const;
    [[nodiscard]] Transform& Root() const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    [[nodiscard]] bool IsChildOf(const Transform& other) const;

    // Bumped on every write to this transform's own pose; lets physics spot teleports cheaply.
    [[nodiscard]] std::uint64_t PoseVersion() const { return poseVersion; }
    // A watcher is told of writes to this transform only (watch the parents for theirs); it must
    // be removed before it goes. Watchers must not add or remove watchers when told.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);
    // Call after this object's parent link changes outside SetParent: world reads of it and of
    // everything below it cached before are dropped.
    void ParentLinkChanged() { lastWrite = ++worldStamp; }

  protected:
    bool CanDisable() const override { return false; }

  private:
    void Touched() {
        ++poseVersion;
        lastWrite = ++worldStamp;
        if (!watchers.empty()) NotifyWatchers();
    }
    [[nodiscard]] bool KeptRotationHolds() const;
    void NotifyWatchers();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    std::optional<Vector3> localEulerHint;  // as written, while localRotation is unchanged
    Quaternion localEulerHintFor;
    std::optional<Vector3> worldEulerHint;  // as written, while the world rotation is unchanged
    Quaternion worldEulerHintFor;
    std::uint64_t poseVersion = 0;
    std::vector<TransformWatcher*> watchers;

    // The world rotation, computed as Rotation() computes it, kept while neither this transform
    // nor one above it has been written or re-parented: a parent read by each of its children,
    // one body read by several behaviours, compose the chain once. Stamps count writes anywhere.
    static inline std::uint64_t worldStamp = 1;
    std::uint64_t lastWrite = 0;              // the stamp of this transform's last write
    mutable std::uint64_t rotationStamp = 0;  // when `rotation` was known right; 0: never
    mutable Quaternion rotation;
};

}  // namespace platform

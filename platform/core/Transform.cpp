/*
 * Stores each pose relative to the parent and derives world values by walking up the hierarchy.
 * World setters convert their input into the parent's space and store the local result, then call
 * Touched(). World rotation is the one derived value kept between reads, checked by write stamps.
 * Euler angles that were set are remembered beside the rotation they produced, and are returned
 * only while that rotation still holds.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

Vector3 Wrap(Vector3 e) {
    return {Mathf::Repeat360(e.x), Mathf::Repeat360(e.y), Mathf::Repeat360(e.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
    localPosition = p;
    Touched();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation = q.Normalized();
    Touched();
}

// Several Euler triples describe the same rotation, so converting back may not return the angles
// that were set. The remembered triple needs no clearing: any different rotation fails the
// comparison.
Vector3 Transform::LocalEulerAngles() const {
    if (localEulerHint && localEulerHintFor == localRotation) return *localEulerHint;
    return localRotation.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
    // Comes after the rotation is stored, because the hint must be paired with the normalized
    // value that later reads compare against.
    localEulerHint = Wrap(degrees);
    localEulerHintFor = localRotation;
}

void Transform::SetLocalScale(Vector3 s) {
    localScale = s;
    Touched();
}

Vector3 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// If nothing was written since the last read, the stamps match and the kept value returns at once.
// Otherwise the chain is checked: with a rotation stamped 5 and a world stamp of 9, a latest chain
// write of 4 keeps the value, while a parent write of 7 recomputes it. Either way it is stamped 9,
// making the next read cheap.
Quaternion Transform::Rotation() const {
    const Transform* p = Parent();
    if (!p) return localRotation;
    if (rotationStamp != worldStamp) {
        if (!KeptRotationHolds()) rotation = (p->Rotation() * localRotation).Normalized();
        rotationStamp = worldStamp;
    }
    return rotation;
}

// True when nothing on the chain up from here was written after `rotation` was computed.
bool Transform::KeptRotationHolds() const {
    if (rotationStamp == 0) return false;
    // Starts at this object, since a write to its own local rotation also outdates the result.
    for (const SceneObject* o = &Object(); o; o = o->ParentObject()) {
        if (o->GetTransform().lastWrite > rotationStamp) return false;
    }
    return true;
}

void Transform::SetRotation(Quaternion q) {
    const Transform* p = Parent();
    // World rotation is parent * local, so the parent's inverse goes on the left. With a parent
    // turned 90 degrees about y, asking for 120 stores 30.
    SetLocalRotation(p ? Quaternion::Inverse(p->Rotation()) * q : q);
}

Vector3 Transform::EulerAngles() const {
    if (!Parent()) return LocalEulerAngles();
    Quaternion q = Rotation();
    // Compared with the world rotation, so turning a parent also retires the hint.
    if (worldEulerHint && worldEulerHintFor == q) return *worldEulerHint;
    return q.EulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
    if (!Parent()) {
        localEulerHint = Wrap(degrees);
        localEulerHintFor = localRotation;
    } else {
        worldEulerHint = Wrap(degrees);
        // Read back instead of reusing the input, because the trip through the parent's inverse
        // can round it slightly differently.
        worldEulerHintFor = Rotation();
    }
}

// As SetPosition then SetRotation, with the parent's pose read once and the watchers told once.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(p) : p;
    localRotation = (parent ? Quaternion::Inverse(parent->Rotation()) * q : q).Normalized();
    Touched();
}

// Multiplies scales axis by axis and ignores rotation: a parent of (2,1,1) and a local (3,1,1)
// give (6,1,1). Under a rotated parent with uneven scale this is only an approximation.
Vector3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world's.
        SetLocalRotation(localRotation * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion r = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 d = worldTarget - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The order is scale, rotate, translate. With scale 2, no rotation and position (5,0,0), the
    // point (1,0,0) becomes (7,0,0).
    Vector3 p = localRotation * Vector3::Scale(localScale, local) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

// Undoes TransformPoint from the outermost parent inwards: without a parent, (7,0,0) gives (7 - 5)
// / 2 = 1 on x for that same pose. An axis scaled to 0 has lost its coordinate, so 0 is returned
// for it.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 v = Quaternion::Inverse(localRotation) * (p - localPosition);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale.x), safeDiv(v.y, localScale.y), safeDiv(v.z, localScale.z)};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(Vector3 local) const {
    return Rotation() * Vector3::Scale(LossyScale(), local);
}

Transform* Transform::Parent() const {
    SceneObject* p = Object().ParentObject();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject& self = Object();
    SceneObject* target = newParent ? &newParent->Object() : nullptr;
    if (target == self.parent) return;
    // The walk begins at the target itself, so parenting an object to itself is refused as well.
    for (SceneObject* a = target; a; a = a->parent) {
        if (a == &self) {
            Log::Error("CORE: cannot parent '" + self.Name() + "' under its own descendant '" +
                       target->Name() + "'");
            return;
        }
    }
    // World values must be read before the link changes, as afterwards they would be computed
    // through the new parent.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    if (self.parent) {
        auto& siblings = self.parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &self), siblings.end());
    }
    self.parent = target;
    // Needed apart from the write stamps: the new parents may all have been written before the
    // kept rotation was computed, so the stamps alone would not reveal the move.
    ParentLinkChanged();
    if (target) target->children.push_back(&self);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 is stored as 3. If the parent's axis is 0,
        // the world value is stored undivided.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)});
    }
    // Also needed when the local pose is kept, since the world pose then changes with the parent.
    Touched();
    // Comes last, so activation callbacks see the final parent and pose.
    self.PropagateActive(self.ParentActive());
}

int Transform::ChildCount() const {
    return static_cast<int>(Object().children.size());
}

Transform& Transform::Child(int index) const {
    const auto& c = Object().children;
    if (index < 0 || index >= static_cast<int>(c.size())) {
        throw std::out_of_range("'" + Name() + "' has no child " + std::to_string(index) +
                                " (it has " + std::to_string(c.size()) + ")");
    }
    return c[static_cast<size_t>(index)]->GetTransform();
}

// Matches one child name per path part, so "a/b" means child b of child a. The first live match at
// each level is final, with no return to a later sibling of the same name. A trailing slash asks
// for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (SceneObject* c : at->Object().children) {
            if (c->Name() == part && !c->IsDestroyed()) {
                next = &c->GetTransform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return const_cast<Transform&>(*t);
}

int Transform::SiblingIndex() const {
    SceneObject* p = Object().parent;
    if (!p) return 0;
    auto it = std::find(p->children.begin(), p->children.end(), &Object());
    return static_cast<int>(it - p->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* p = Object().parent;
    if (!p) return;
    auto& c = p->children;
    c.erase(std::remove(c.begin(), c.end(), &Object()), c.end());
    // Clamped after removal, so the index is the final position: moving A to 2 in A, B, C gives B,
    // C, A, and so does 9.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, &Object());
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // Only the address is kept, so a watcher must be removed before it is destroyed. One added
    // twice is told twice and needs two removals.
    watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    auto it = std::find(watchers.begin(), watchers.end(), &watcher);
    if (it != watchers.end()) watchers.erase(it);
}

void Transform::NotifyWatchers() {
    // Iterates the live list, so OnTransformChanged must not add or remove watchers on this
    // transform.
    for (TransformWatcher* w : watchers) w->OnTransformChanged();
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace platform

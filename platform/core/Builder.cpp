/*
 * Makes a scene object, or wraps an existing one, and forwards the chained calls straight to it,
 * so they take effect in the order written. Positions, angles and scale are relative to the
 * parent.
 */
#include "platform/core/Builder.h"

#include "platform/core/RuntimeState.h"

namespace platform {

ObjectBuilder::ObjectBuilder(const std::string& name, Transform* parent)
    : object(SceneObject::Create(name, parent)) {}

ObjectBuilder::ObjectBuilder(Ref<SceneObject> existing) : object(std::move(existing)) {}

ObjectBuilder& ObjectBuilder::Tag(const std::string& tag) {
    object->SetTag(tag);
    return *this;
}

ObjectBuilder& ObjectBuilder::Layer(int layer) {
    object->SetLayer(layer);
    return *this;
}

ObjectBuilder& ObjectBuilder::At(Vector3 localPosition) {
    object->GetTransform().SetLocalPosition(localPosition);
    return *this;
}

ObjectBuilder& ObjectBuilder::Euler(Vector3 localDegrees) {
    object->GetTransform().SetLocalEulerAngles(localDegrees);
    return *this;
}

ObjectBuilder& ObjectBuilder::Scale(Vector3 localScale) {
    object->GetTransform().SetLocalScale(localScale);
    return *this;
}

ObjectBuilder& ObjectBuilder::Active(bool active) {
    object->SetActive(active);
    return *this;
}

BuildScope::BuildScope() {
    Core::BeginBuild();
}
// Runs on every way out of the block, an exception included, which keeps BeginBuild and EndBuild
// paired.
BuildScope::~BuildScope() {
    Core::EndBuild();
}

// Returns a separate builder: calls chained after it change the child, no longer this object.
ObjectBuilder ObjectBuilder::Child(const std::string& name) const {
    return ObjectBuilder(name, &object->GetTransform());
}

}  // namespace platform

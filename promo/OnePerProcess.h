#pragma once
// The library's objects that live once per process (the library object, the more-games holder,
// the quit dialog) claim their place the same way at creation.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Makes `self` the process-wide instance and keeps its object across scene loads. When another
// live instance already holds the place, destroys `self`'s object instead (at the end of the
// frame) and returns false: the caller then sets nothing up.
template <class T>
bool ClaimOnePerProcess(platform::Ref<T>& instance, T* self) {
    using platform::Ref;
    using platform::SceneObject;
    if (instance && instance.Raw() != self) {
        SceneObject::Destroy(Ref<SceneObject>(self->Object()));
        return false;
    }
    instance = self;
    SceneObject::KeepAlive(Ref<SceneObject>(self->Object()));
    return true;
}

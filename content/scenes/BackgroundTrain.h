#pragma once
// A train that runs to and fro on a siding beside the first station, its animation started over
// every 45 s by Trainpassound, sounding as it passes its named trigger.
#include "platform/core/Builder.h"

namespace content {

class TrackPath;

class BackgroundTrain {
  public:
    // Beside `path` from `s`, on its left.
    static platform::Ref<platform::SceneObject> Build(const TrackPath& path, float s);
};

}  // namespace content

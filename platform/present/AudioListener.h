#pragma once
// Where sound is heard from: the window's sound output uses the first live listener. It has no
// settings of its own; switch it with its enabled flag (usually together with its camera).
#include "platform/present/LiveComponent.h"

namespace platform {

class AudioListener : public LiveComponent<AudioListener> {};

}  // namespace platform

#pragma once
// A smoother variant of the carousel's strip motion on a 10-second cycle: critically damped
// slides (0.3 s) to 0 after 1 s and to -892 from 5 s, a jump back to 892 at 10 s; it colours the
// dots and sets the shared slide index, and fills no pictures or texts. Frame phase.
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {
class Image;
}  // namespace platform

class ScrollViewController : public platform::Behaviour {
  public:
    platform::Ref<platform::Transform> content;  // the strip
    float distance = 0;
    platform::Vector3 contentVec;
    float bounceFri = 0;  // the smoothing velocity, carried from frame to frame
    float time = 0;       // seconds into the cycle, game time
    platform::Ref<platform::Image> dot1, dot2, dot3;

    void Start() override;
    void Update() override;

  private:
    void Dots(bool first, bool second, bool third);
};

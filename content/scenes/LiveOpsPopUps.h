#pragma once
// The rate, share and Back-key exit pop-ups on the first scene's pop-ups canvas. Each is active
// at load, so it registers and hides itself before the manager starts. The menu's RATE US
// button opens the rate pop-up, its SHARE button the share pop-up (SocialPanelContent).
#include "platform/core/Builder.h"

namespace content {

class LiveOpsPopUps {
  public:
    static constexpr int StarCount = 5;
    static void Build(const platform::ObjectBuilder& canvas);
};

}  // namespace content

#pragma once
// The train page: the five engines on their stands, a camera pose for each, the gliding camera,
// and the page's buttons, price and coin labels. Prices and share marks are set here.
#include <vector>

#include "content/scenes/menu/MenuParts.h"

namespace content {

class TrainPageContent {
  public:
    static const std::vector<int>& Prices();      // per train 0..4; train 0 is free and owned
    static const std::vector<int>& ShareMarks();  // per train: non-zero unlocks by sharing
    static platform::Vector3 TrainAt(int train);  // world position of train 0..4
    static void Build(MenuParts& parts);
};

}  // namespace content

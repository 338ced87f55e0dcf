#pragma once
// The tutorial scene "LEVEL1": a short line from a start platform, a junction to the right where
// the first tutorial teaches the track slider, a second to the left where the cab tutorial
// teaches the track lever, and the station "BIHAR" at the end. The four help triggers lie in the
// order the tutorials need, each with room after it for a braked train to stop short of the next.
namespace content {

class TutorialScene {
  public:
    static constexpr const char* Name = "LEVEL1";
    static void Build();
};

}  // namespace content

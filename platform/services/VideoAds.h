#pragma once
// The (simulated) video-ads network. Initialize starts it; it becomes initialised and then
// readies its default placement by itself, each after ads.sim.delaySeconds of real time, when
// ads.sim.videoFill (default true) allows; after each show it readies again the same way.
// Show plays a placement and hands its one result to the callback in a later frame, never
// inside Show: finished when the player watches to the end (ads.sim.playerAction "watch"),
// skipped when the player closes or skips, failed when nothing could be shown (not ready, or an
// advert of either network already on screen).
// Main thread only; Runtime::Reset() forgets everything.
#include <functional>
#include <string>

namespace platform {

enum class VideoAdResult { Failed, Skipped, Finished };

class VideoAds {
  public:
    // ---- The game's calls ----
    // `gameId` is the publisher's id from the settings; an empty one logs an error and starts
    // nothing. A second call is ignored with a warning.
    static void Initialize(const std::string& gameId, bool testMode);
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static bool IsSupported();  // always true on this platform
    [[nodiscard]] static bool IsReady();      // the default placement
    // Shows `placement` ("" for the default one); `onResult` runs once, in the error guard.
    static void Show(const std::string& placement, std::function<void(VideoAdResult)> onResult);
    [[nodiscard]] static bool IsShowing();

    // ---- Tests and the window ----
    // The default placement is ready (or not) from now on, until the next show ends.
    static void SetReady(bool ready);
    // The advert on screen ends so; false when none is showing.
    static bool Finish();
    static bool Skip();
    static bool Fail();
    [[nodiscard]] static std::string ShowingPlacement();  // "" when none; the default is "default"
    [[nodiscard]] static const std::string& GameId();     // as initialised, "" before
    [[nodiscard]] static bool IsTestMode();
};

}  // namespace platform

#pragma once
// The first scene of the process (index 0): the kept-alive live-operations root with the
// manager, the reward payer and the two facades; below it the loading panel "Loading", the
// pop-ups canvas with the welcome-gift and coins-added pop-ups (active at load, so they register
// and hide themselves before the manager starts), and the host's web-view receiver, named by the
// setting host.receiverObject; the document reader, the menu advert and the more-games tiles;
// beside it the library object.
namespace content {

class FirstScene {
  public:
    static constexpr const char* Name = "FirstScene";
    static constexpr int WelcomeGiftReward = 500;
    static constexpr int RewardToWatchAnotherVideo = 100;
    static constexpr int NotificationCoins = 50;  // the coins of the reminder that pays

    static void Build();
};

}  // namespace content

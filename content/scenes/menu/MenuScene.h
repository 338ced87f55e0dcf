#pragma once
// The menu scene "Menupage": the menu page with its sounds, backdrop and loading panel, the
// settings panel, the train page and the level-selection page. Each page comes from its own
// content file; a new page is one more call in Build.
namespace content {

class MenuScene {
  public:
    static constexpr const char* Name = "Menupage";
    static void Build();
};

}  // namespace content

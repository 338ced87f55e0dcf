#include "content/scenes/menu/MenuScene.h"

#include "content/ContentLayers.h"
#include "content/scenes/LevelSelectionPage.h"
#include "content/scenes/LibraryObject.h"
#include "content/scenes/menu/MenuPageContent.h"
#include "content/scenes/menu/MenuParts.h"
#include "content/scenes/menu/SettingsPanelContent.h"
#include "content/scenes/menu/SocialPanelContent.h"
#include "content/scenes/menu/TrainPageContent.h"
#include "frontend/Levelselction.h"
#include "frontend/Menupage.h"
#include "frontend/Settingspage.h"
#include "frontend/Upgradepage.h"

namespace content {

namespace {

void Wire(const MenuParts& p) {
    Menupage& menu = *p.menupage;
    menu.Upgradepage = &p.upgradepage->Object();
    menu.Levelselection = &p.levelselection->Object();
    menu._Settingspageref = p.settings;
    p.settings->_Menupage = p.menupage;
    p.upgradepage->_Menupageobj = p.menupage;
    p.upgradepage->_Levelselectionobj = p.levelselection;
}

}  // namespace

// The menu page comes first: its creation writes the save defaults, which the coin labels of
// the later pages read when they are enabled.
void MenuScene::Build() {
    layers::Prepare();
    LibraryObject::Build();
    MenuParts parts;
    MenuPageContent::Build(parts);
    SettingsPanelContent::Build(parts);
    SocialPanelContent::Build(parts);
    TrainPageContent::Build(parts);
    parts.levelselection = LevelSelectionPage::Build({parts.menupage, parts.upgradepage});
    Wire(parts);
}

}  // namespace content

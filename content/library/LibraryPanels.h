#pragma once
// The three panels of the library UI template, built from the UI kit: the more-games list
// (UISdkMoreGame), the pop-ad carousel with its quit prompt (UISdkInterstitial), and the quit
// dialog (the quit panel of MoreGames and the dialog of QuitGameNormal in one).
#include "platform/core/Builder.h"

class QuitGameNormal;

namespace content {

struct LibraryPanels {
    platform::Ref<platform::SceneObject> moreGames, popAd, quit;

    // Builds the panels on the template's screen, each with its own behaviour and buttons.
    static LibraryPanels Make(const platform::ObjectBuilder& screen);
    // Binds the quit dialog's buttons to the dialog owner, once it is on the template.
    void Wire(const platform::Ref<QuitGameNormal>& owner) const;
};

}  // namespace content

/*
 * Polls the panels every frame, so code that toggles one need not touch the mask.
 */
#include "promo/PanelMask.h"

using namespace platform;

void PanelMask::Update() {
    if (!popad || !moreGame || !quitGame || !mask) return;
    const bool any = popad->ActiveSelf() || moreGame->ActiveSelf() || quitGame->ActiveSelf();
    if (mask->ActiveSelf() != any) mask->SetActive(any);
}

/*
 * Puts the stars out on enabling, then sets them from UIcontrols::Obj in each late frame in which
 * that object exists.
 */
#include "content/scenes/CompleteStars.h"

#include "content/ui/Kit.h"
#include "level/UIcontrols.h"

namespace content {

void CompleteStars::OnEnable() {
    kit::LightStars(Lit, 0);
}

void CompleteStars::LateUpdate() {
    if (UIcontrols::Obj) kit::LightStars(Lit, UIcontrols::Obj->Starscollected);
}

}  // namespace content

/*
 * Start reads world position and local scale, passes the chosen components through UIResolutionSet
 * and writes them back; a second run would adjust the already adjusted values again.
 */
#include "level/adjustToScreen.h"

#include "level/UIResolutionSet.h"

using namespace platform;

void adjustToScreen::Start() {
    Transform& t = GetTransform();
    Vector3 p = t.Position();
    p.x = UIResolutionSet::newPosX(p.x);
    t.SetPosition(p);
    Vector3 s = t.LocalScale();
    if (ShouldScale) {
        s.x = UIResolutionSet::newScaleValue(s.x);
    } else if (scalexy) {
        s.x = UIResolutionSet::newScaleValue(s.x);
        s.y = UIResolutionSet::newScaleValue(s.y);
    }
    t.SetLocalScale(s);
}

#pragma once
// Bullet's contact-added callback, for every contact point it creates: the friction and
// bounciness of the two colliders involved, and the normal of guide boxes.
//
// Guides: box-against-box contacts sometimes take the end face of the next guide box as the
// normal and stop a train dead at the seam. The normal of a point on a guide is therefore always
// the guide's own sideways (x) axis, pointing at the other body.
namespace platform::physics {

void InstallContactMaterial();
void RemoveContactMaterial();

}  // namespace platform::physics

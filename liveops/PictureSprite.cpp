/*
 * Builds a texture from a picture's size and pixels and returns a sprite over it, testing for null
 * before the picture is dereferenced.
 */
#include "liveops/PictureSprite.h"

#include "platform/present/Texture.h"

using namespace platform;

Sprite PictureSprite::Make(const PictureRef& picture, const std::string& name) {
    if (!picture) return {};
    return Sprite::FromTexture(
        Texture::Create(name, picture->Width(), picture->Height(), picture->Pixels()));
}

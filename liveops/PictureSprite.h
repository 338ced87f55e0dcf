#pragma once
// A downloaded picture as a sprite covering the whole image. The services hand out pictures and
// the presentation layer draws sprites; neither knows the other, so the copy happens here.
#include <string>

#include "platform/present/Sprite.h"
#include "platform/services/Picture.h"

class PictureSprite {
  public:
    // Empty when there is no picture.
    static platform::Sprite Make(const platform::PictureRef& picture, const std::string& name);
};

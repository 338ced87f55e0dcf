#pragma once
// The audio clips loaded by resource path: each station's announcement ("StationSounds/" + NAME),
// the platform ambiences and the advert jingles ("StationAmbienceSounds/...").
namespace content {

class AudioAssets {
  public:
    static void Register();
};

}  // namespace content

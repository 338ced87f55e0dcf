#pragma once
// A station's three audio sources: its name announcement, a platform ambience and an advert
// jingle. Start loads their clips; the cycle Playagain -> PlayAmbience -> PlayAd -> Playagain
// starts each clip 5 s after the previous one's length, on game time. Nothing in the game starts
// the cycle; calling Playagain does.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/present/AudioSource.h"

class StationAnouncement : public platform::Behaviour {
  public:
    std::string StationName;  // resource name of the announcement clip, under "StationSounds/"
    // 0: announcement, 1: ambience, 2: jingle.
    std::vector<platform::Ref<platform::AudioSource>> _Allaudiosources;

    void Start() override;  // frame start step: clips and volumes
    void DeclareMethods(platform::MethodTable& table) override;

    void Playagain();     // by name: the announcement, then PlayAmbience after its length + 5 s
    void PlayAmbience();  // by name: a random ambience, then PlayAd after its length + 5 s
    void PlayAd();        // by name: a random jingle, then Playagain after its length + 5 s

  private:
    static constexpr float Gap = 5;  // seconds between the end of one clip and the next
    [[nodiscard]] platform::AudioSource* Source(size_t index, bool report) const;
    void PlayAndChain(size_t index, const char* step, const char* next);
};

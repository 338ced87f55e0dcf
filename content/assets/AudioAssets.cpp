/*
 * Creates the clips for station announcements, ambiences and jingles, and registers each under the
 * path it was created with. The station names come from the main and the tutorial network, so
 * registering loads both files from the content folder.
 */
#include "content/assets/AudioAssets.h"

#include <string>

#include "content/ContentData.h"
#include "platform/core/Resources.h"
#include "platform/present/AudioClip.h"

namespace content {

using platform::AudioClip;
using platform::Resources;

void AudioAssets::Register() {
    for (const char* file : {"network/network.json", "network/tutorial.json"}) {
        // MiddleStations() is not walked, so middle stations get no clip here.
        for (const ResolvedStation& s : ContentData::NetworkFile(file).Stations()) {
            std::string path = "StationSounds/" + s.site.name;
            Resources::RegisterAsset(path, AudioClip::Create(path, 3));
        }
    }
    for (int n = 1; n <= 3; ++n) {
        std::string path = "StationAmbienceSounds/STATIONAMBIENCE" + std::to_string(n);
        // The second argument comes to 25, 30 and 35 for n = 1, 2 and 3.
        Resources::RegisterAsset(path,
                                 AudioClip::Create(path, 20.0f + 5.0f * static_cast<float>(n)));
    }
    for (int n = 1; n <= 6; ++n) {
        std::string path = "StationAmbienceSounds/SWACHBHARATAD" + std::to_string(n);
        Resources::RegisterAsset(path, AudioClip::Create(path, 12.0f + static_cast<float>(n)));
    }
}

}  // namespace content

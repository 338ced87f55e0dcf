/*
 * Runs stations through their sound cycle of announcement, ambience and jingle, and checks which
 * clip each step plays, how loud it is and when it starts. SetUp registers clips of known length
 * before a station is built, so a measured wait can be traced to one clip. The place in
 * _Allaudiosources gives a source its role: 0 announcement, 1 ambience, 2 jingle. The cycle does
 * not start by itself: a test runs a frame for the clips to load, then calls Playagain or
 * PlayAmbience, and each step queues the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frontend/Settingspage.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "sim/StationAnouncement.h"

using namespace platform;

namespace {

class StationAnouncementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        Resources::Clear();
        // A fixed seed makes the random picks the same on every run, so the checks for more than
        // one ambience and jingle cannot fail by chance.
        Random::Seed(7);
        Runtime::SetFrameTime(0.02);
        // Every ambience and jingle clip has its own length, so each delay shows which clip it
        // used.
        Resources::RegisterAsset("StationSounds/DELHI", AudioClip::Create("DELHI", 2));
        // Ambiences last 3, 4 and 5 s and jingles 11 to 16 s, so no two of these clips share a
        // length.
        for (int n = 1; n <= 3; ++n) {
            Resources::RegisterAsset(
                "StationAmbienceSounds/STATIONAMBIENCE" + std::to_string(n),
                AudioClip::Create("AMB" + std::to_string(n), 2.0f + static_cast<float>(n)));
        }
        for (int n = 1; n <= 6; ++n) {
            Resources::RegisterAsset(
                "StationAmbienceSounds/SWACHBHARATAD" + std::to_string(n),
                AudioClip::Create("AD" + std::to_string(n), 10.0f + static_cast<float>(n)));
        }
    }
    void TearDown() override { Runtime::Reset(); }

    static StationAnouncement& MakeStation(const std::string& name,
                                           const std::string& clip = "DELHI") {
        auto station = Build(name);
        std::vector<Ref<AudioSource>> sources;
        // The order of creation matters, because the station tells its sources apart by index
        // alone.
        for (int k = 0; k < 3; ++k) {
            sources.push_back(
                station.Child("Source" + std::to_string(k)).Add<AudioSource>().Get<AudioSource>());
        }
        station.With<StationAnouncement>([&](StationAnouncement& a) {
            a.StationName = clip;
            a._Allaudiosources = sources;
        });
        return *station.Get<StationAnouncement>();
    }
    // Runs frames until the source starts playing; the game time then, or -1.
    static double WhenPlays(AudioSource& source, int maxFrames) {
        bool started = Runtime::RunUntil([&] { return source.IsPlaying(); }, maxFrames);
        // A source that never starts yields -1, which is far from the expected times and so fails
        // the timing check.
        return started ? Time::Now() : -1;
    }
};

}  // namespace

TEST_F(StationAnouncementTest, StartLoadsTheAnnouncementAndRandomAmbienceAndJingleClips) {
    std::vector<StationAnouncement*> stations;
    for (int i = 0; i < 8; ++i) stations.push_back(&MakeStation("Station" + std::to_string(i)));
    Runtime::Frame();
    std::set<std::string> ambiences, jingles;
    for (auto* s : stations) {
        EXPECT_EQ(s->_Allaudiosources[0]->Clip().Name(), "DELHI");
        EXPECT_FLOAT_EQ(s->_Allaudiosources[1]->Volume(), 0.35f);
        EXPECT_FLOAT_EQ(s->_Allaudiosources[2]->Volume(), 0.35f);
        EXPECT_FLOAT_EQ(s->_Allaudiosources[0]->Volume(), 1.0f)
            << "the announcement keeps its scene volume";
        ambiences.insert(s->_Allaudiosources[1]->Clip().Name());
        jingles.insert(s->_Allaudiosources[2]->Clip().Name());
        EXPECT_FALSE(s->IsCalling()) << "nothing starts the cycle";
    }
    EXPECT_GT(ambiences.size(), 1u) << "each station picks its own ambience";
    EXPECT_GT(jingles.size(), 1u) << "each station picks its own jingle";
}

TEST_F(StationAnouncementTest, EachStepStartsFiveSecondsAfterTheClipItStartedHasRun) {
    StationAnouncement& s = MakeStation("Station");
    Runtime::Frame();
    AudioSource& announcement = *s._Allaudiosources[0];
    AudioSource& ambience = *s._Allaudiosources[1];
    AudioSource& jingle = *s._Allaudiosources[2];
    double t0 = Time::Now();
    s.Playagain();
    EXPECT_TRUE(announcement.IsPlaying());
    double tAmbience = WhenPlays(ambience, 1000);
    // The tolerance is one frame of 0.02 s plus a little, since a start can only be seen at a
    // frame's end.
    EXPECT_NEAR(tAmbience - t0, 2 + 5, 0.021) << "announcement length 2 s + 5 s";
    // Read only after the ambience has started: the step picks a new clip, so the one loaded in
    // the first frame may have another length.
    float ambienceLength = ambience.Clip().Length();
    double tJingle = WhenPlays(jingle, 2000);
    EXPECT_NEAR(tJingle - tAmbience, ambienceLength + 5, 0.021)
        << "the length of the ambience it just picked";
    float jingleLength = jingle.Clip().Length();
    // A pause holds the cycle: 3 s of frames at time scale 0 add 3 s to the wait.
    Runtime::RunFrames(100);
    // The pause falls 2 s into a wait of at least 11 + 5 = 16 s. Time::Now() stands still
    // meanwhile, so the expected difference does not include the 3 s.
    Time::SetTimeScale(0);
    Runtime::RunSeconds(3);
    Time::SetTimeScale(1);
    double tAgain = WhenPlays(announcement, 2000);
    EXPECT_NEAR(tAgain - tJingle, jingleLength + 5, 0.021) << "game time only";
    EXPECT_TRUE(s.IsCalling("PlayAmbience")) << "the cycle goes on";
}

TEST_F(StationAnouncementTest, TheSettingsMuteSilencesOnlyTheAnnouncementAndTheCycleStillRuns) {
    // Set before the station is built, so the value is already there when its first frame runs.
    // The flag is static and outlives the station.
    Settingspage::isMute = true;
    StationAnouncement& s = MakeStation("Station");
    Runtime::Frame();
    EXPECT_TRUE(s._Allaudiosources[0]->IsMuted());
    EXPECT_FALSE(s._Allaudiosources[1]->IsMuted());
    EXPECT_FALSE(s._Allaudiosources[2]->IsMuted());
    s.Playagain();
    EXPECT_TRUE(s.IsCalling("PlayAmbience")) << "muting does not stop the cycle";
}

TEST_F(StationAnouncementTest, AMissingClipOrSourceLeavesItSilentAndEndsTheCycleWithAnError) {
    Log::SetEcho(false);
    LogCapture log;
    StationAnouncement& unknown = MakeStation("Unknown", "NOSUCHCLIP");
    StationAnouncement& short1 = MakeStation("Short");
    // Cut before the first frame, so loading the clips also has to cope with the absent ambience
    // and jingle sources.
    short1._Allaudiosources.resize(1);
    Runtime::Frame();
    EXPECT_FALSE(unknown._Allaudiosources[0]->Clip())
        << "a missing resource leaves the source without a clip";
    unknown.Playagain();
    EXPECT_TRUE(log.HasError(
        "StationAnouncement.Playagain on 'Unknown': the announcement source has no clip"))
        << log.Dump();
    EXPECT_FALSE(unknown.IsCalling());
    // Called directly, because going through Playagain would first mean waiting out the
    // announcement.
    short1.PlayAmbience();
    EXPECT_TRUE(
        log.HasError("StationAnouncement.PlayAmbience on 'Short': the ambience source is missing"))
        << log.Dump();
    EXPECT_FALSE(short1.IsCalling());
    Log::SetEcho(true);
}

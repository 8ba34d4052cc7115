/*
 * Tests the background music rules and the choice of level music by a remotely switched Christmas
 * event. Most tests only request clips on the fixture's bg object and read the music source. The
 * event test also replaces process-wide services and the clock, delivers settings through the
 * main-thread queue, and puts those globals back at the end.
 */
#include <memory>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "sdk/FakeRemoteSettings.h"
#include "sdk/MainThread.h"
#include "sdk/Services.h"
#include "services/RemoteConfigManager.h"
#include "tests/core/sound_test_world.h"

namespace {

class BGSoundsTest : public SoundTestWorld {};

TEST_F(BGSoundsTest, MusicWaitsForALevelAndTheMusicSwitch) {
  struct Case {
    const char* name;
    int level;
    int sound;
    bool plays;
  };
  const Case cases[] = {
      {"level chosen, music on", 3, 0, true},
      {"no level chosen yet", 0, 0, false},
      {"music off", 3, 1, false},
      {"another stored value counts as on", 3, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    music().Stop();
    GameData::level = c.level;
    // Of the values tried here only 1 mutes the music; 0 and 2 both let it play.
    SoundBase::SetSound(c.sound);
    bg->PlayMusic(bg->world1_music);
    EXPECT_EQ(music().isPlaying(), c.plays);
  }
}

TEST_F(BGSoundsTest, ADifferentClipSwitchesAndTheSameOneGoesOn) {
  bg->PlayMusic(bg->world1_music);
  Seconds(1.0f);
  const float into = music().time();
  ASSERT_GT(into, 0.9f);

  bg->PlayMusic(bg->world1_music);
  EXPECT_EQ(music().clip, bg->world1_music);
  EXPECT_FLOAT_EQ(music().time(), into);

  const engine::AudioClip next[] = {bg->boss_music, bg->clouds_bonus, bg->world1_music};
  for (const engine::AudioClip& clip : next) {
    SCOPED_TRACE(clip.name());
    bg->PlayMusic(clip);
    EXPECT_EQ(music().clip, clip);
    EXPECT_EQ(music().time(), 0.0f);
    EXPECT_TRUE(music().isPlaying());
    // Moves playback off 0, so the next pass sees 0 only if the switch really rewinds.
    Frames(10);
  }
}

TEST_F(BGSoundsTest, LevelMusicLoopsAndTheFanfarePlaysOnce) {
  bg->PlayMusic(bg->castle_music);
  Seconds(2 * bg->castle_music.length());
  EXPECT_TRUE(music().isPlaying());

  bg->PlayMusic(bg->levelclear);
  EXPECT_EQ(music().clip, bg->levelclear);
  // One full length is enough to end the fanfare, while the castle music above outlasted two.
  Seconds(bg->levelclear.length());
  EXPECT_FALSE(music().isPlaying());
  // After the fanfare the same level music starts again from the top.
  bg->PlayMusic(bg->castle_music);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(BGSoundsTest, StopEndsTheMusicAndTheNextPlayStartsIt) {
  bg->PlayMusic(bg->world1_music);
  bg->Stop();
  EXPECT_FALSE(music().isPlaying());
  bg->PlayMusic(bg->world1_music);
  EXPECT_TRUE(music().isPlaying());
}

// The level music follows the remote Christmas event switch and its end date.
TEST_F(BGSoundsTest, LevelMusicFollowsTheChristmasEvent) {
  struct Case {
    const char* name;
    bool enabled;
    const char* endDate;
    // A pointer to member lets the table name a clip field without an object; the check applies it
    // to bg.
    engine::AudioClip BGSounds::*expected;
  };
  // The clock below stands at 2030-01-01 UTC, so the first two end dates are a month ahead and the
  // last is a month past. The switched-off case keeps a future date, so the switch alone decides
  // it.
  const Case cases[] = {
      {"event on", true, "2030-02-01 12:00:00", &BGSounds::noel_music},
      {"event switched off", false, "2030-02-01 12:00:00", &BGSounds::world1_music},
      {"event over", true, "2029-12-01 12:00:00", &BGSounds::world1_music},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sdk::MainThread::Clear();
    sdk::MainThread::BindToCurrentThread();
    sdk::FakeServices fakes = sdk::Services::InstallFakes();
    engine::Clocks::SetTamperResistant(
        std::make_shared<engine::FakeClock>(engine::DateTime(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)));
    // The answer has to be in place before the config is initialised, which is when it is asked
    // for.
    fakes.remoteSettings->SetAnswer({{"xmas_event_enabled", c.enabled}, {"xmas_event_end_date", std::string(c.endDate)}});
    RemoteConfigManager::InitRemoteConfig();
    // Runs the work waiting on the main thread, so the settings have arrived before the clip is
    // chosen.
    for (int i = 0; i < 4; ++i) sdk::MainThread::Pump();
    EXPECT_EQ(bg->AudioClipBG(), bg->*c.expected);
  }
  // These are global and outlive the test; without the reset, later tests would run on the fake
  // services and the fixed 2030 date. A failed EXPECT does not leave the test, so this still runs.
  sdk::MainThread::Clear();
  sdk::Services::Reset();
  engine::Clocks::Reset();
}

}  // namespace

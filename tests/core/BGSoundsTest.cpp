/*
 * Tests when background music starts, switches, loops and stops. The tests ask the fixture's bg
 * object for a clip, let game time pass with Seconds or Frames, and read the result from the music
 * source, whose clip, position and playing state carry over from one request to the next.
 */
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
    // Music left on by the case before would make a refused request look as if it had played.
    music().Stop();
    GameData::level = c.level;
    SoundBase::SetSound(c.sound);
    bg->PlayMusic(bg->world1_music);
    EXPECT_EQ(music().isPlaying(), c.plays);
  }
}

TEST_F(BGSoundsTest, ADifferentClipSwitchesAndTheSameOneGoesOn) {
  bg->PlayMusic(bg->world1_music);
  Seconds(1.0f);
  const float into = music().time();
  // Proves the clip is well under way, so a restart to 0 could not pass the comparison below.
  ASSERT_GT(into, 0.9f);

  bg->PlayMusic(bg->world1_music);
  EXPECT_EQ(music().clip, bg->world1_music);
  EXPECT_FLOAT_EQ(music().time(), into);

  // Ends on the clip that played first: coming back to it must also start at 0, not at its old
  // position.
  const engine::AudioClip next[] = {bg->boss_music, bg->clouds_bonus, bg->world1_music};
  for (const engine::AudioClip& clip : next) {
    SCOPED_TRACE(clip.name());
    bg->PlayMusic(clip);
    EXPECT_EQ(music().clip, clip);
    EXPECT_EQ(music().time(), 0.0f);
    EXPECT_TRUE(music().isPlaying());
    Frames(10);
  }
}

TEST_F(BGSoundsTest, LevelMusicLoopsAndTheFanfarePlaysOnce) {
  bg->PlayMusic(bg->castle_music);
  // After two full lengths a clip that does not loop would have ended.
  Seconds(2 * bg->castle_music.length());
  EXPECT_TRUE(music().isPlaying());

  bg->PlayMusic(bg->levelclear);
  EXPECT_EQ(music().clip, bg->levelclear);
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
  // The same clip is requested again, but after a stop it has to start rather than count as
  // already playing.
  bg->PlayMusic(bg->world1_music);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(BGSoundsTest, LevelMusicWithoutTheChristmasEvent) { EXPECT_EQ(bg->AudioClipBG(), bg->world1_music); }

}  // namespace

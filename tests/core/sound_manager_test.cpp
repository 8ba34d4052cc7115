/*
 * Checks how SoundManager chooses music and handles the switches for sound and effects. The area
 * tests set the place flags in GameData, call SetSoundBGType and read the clip on the BGSounds
 * player. The button tests use a separate menu source and compare three things that must agree:
 * the stored value, the visible button and whether music plays. A stored 0 means on and 1 means
 * off.
 */
#include "tests/core/sound_test_world.h"

namespace {

class SoundManagerTest : public SoundTestWorld {};

TEST_F(SoundManagerTest, AreaMusicFollowsWhereTheHeroIs) {
  struct Case {
    const char* name;
    bool inSecret;
    int underKind;
    int typeMap;
    bool noel;
    engine::AudioClip BGSounds::*expected;
  };
  // Inside a secret area its kind decides and the level's type is ignored, so a sky area of a boss
  // map plays the clouds. Outside, the boss map wins over Christmas, and the area kind no longer
  // counts: the last row has a sky area below it and still plays the level's own music.
  const Case cases[] = {
      {"under water", true, Constants::UNDER_WATER_MAP, Constants::MAP_SPRING, false, &BGSounds::water_bonus},
      {"under hidden", true, Constants::UNDER_HIDDEN_MAP, Constants::MAP_SPRING, false, &BGSounds::underground_bonus},
      {"hidden", true, Constants::HIDDEN_MAP, Constants::MAP_DESERT, false, &BGSounds::underground_bonus},
      {"sky", true, Constants::SKY_MAP, Constants::MAP_WINTER, false, &BGSounds::clouds_bonus},
      {"sky area of a boss map", true, Constants::SKY_MAP, Constants::BOSS_MAP, false, &BGSounds::clouds_bonus},
      {"secret area of no kind keeps the music", true, Constants::NONE_MAP, Constants::MAP_SPRING, false,
       &BGSounds::boss_music},
      {"boss map", false, 0, Constants::BOSS_MAP, false, &BGSounds::castle_music},
      {"boss map at Christmas", false, 0, Constants::BOSS_MAP, true, &BGSounds::castle_music},
      {"Christmas level", false, 0, Constants::MAP_WINTER_NOEL, true, &BGSounds::noel_music},
      {"plain level", false, Constants::SKY_MAP, Constants::MAP_SPRING, false, &BGSounds::world1_music},
  };
  SoundManager* sm = MakeSoundManager(false, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This clip is the expected result in just the row where the music is kept, so in the other
    // rows a call that changes nothing is caught.
    bg->PlayMusic(bg->boss_music);  // some other music is already on
    Frames(5);
    GameData::inSecretMap = c.inSecret;
    GameData::typeUnderMap = c.underKind;
    GameData::typeMap = c.typeMap;
    GameData::isNoel = c.noel;
    sm->SetSoundBGType();
    EXPECT_EQ(music().clip.name(), (bg->*c.expected).name());
    EXPECT_TRUE(music().isPlaying());
  }
}

TEST_F(SoundManagerTest, AreaMusicStaysQuietWhileTheMusicIsOff) {
  SoundManager* sm = MakeSoundManager(false, false);
  sm->OffSound();
  // A boss map outside a secret area would get castle music, so silence here comes from the switch
  // and not from a place without music.
  GameData::typeMap = Constants::BOSS_MAP;
  sm->SetSoundBGType();
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundManagerTest, MusicButtonsSwitchTheMenuMusic) {
  SoundManager* sm = MakeSoundManager(true, true);
  GameData::level = 0;  // the menu plays before any level is chosen
  // The menu source was started by the manager itself, since the fresh store reads as sound on.
  ASSERT_TRUE(menuSource->isPlaying());

  sm->OffSound();
  EXPECT_EQ(engine::Prefs::GetFloat("sound", -1), 1.0f);
  // The visible button shows the present state: the "off" button appears while sound is off, and
  // the "on" button is hidden.
  EXPECT_TRUE(sm->btnOffSound->activeSelf());
  EXPECT_FALSE(sm->btnOnSound->activeSelf());
  // The menu music is paused rather than stopped, yet it must not count as playing either.
  EXPECT_TRUE(menuSource->isPaused());
  EXPECT_FALSE(menuSource->isPlaying());

  sm->OnSound();
  EXPECT_EQ(engine::Prefs::GetFloat("sound", -1), 0.0f);
  EXPECT_TRUE(sm->btnOnSound->activeSelf());
  EXPECT_FALSE(sm->btnOffSound->activeSelf());
  // Switching on also puts the clip and the loop flag on the menu source, which the fixture
  // created without a clip.
  EXPECT_EQ(menuSource->clip, bg->underground_bonus);
  EXPECT_TRUE(menuSource->loop);
  EXPECT_TRUE(menuSource->isPlaying());

  sm->OffEffect();
  EXPECT_EQ(engine::Prefs::GetFloat("effect", -1), 1.0f);
  EXPECT_TRUE(sm->btnOffEffect->activeSelf());
  EXPECT_FALSE(sm->btnOnEffect->activeSelf());
  sm->OnEffect();
  EXPECT_EQ(engine::Prefs::GetFloat("effect", -1), 0.0f);
  EXPECT_TRUE(sm->btnOnEffect->activeSelf());
  EXPECT_FALSE(sm->btnOffEffect->activeSelf());
}

// The manager reads the stored switches when it starts, so they must be written before
// MakeSoundManager, which runs that first frame.
TEST_F(SoundManagerTest, StartShowsTheStoredSwitches) {
  struct Case {
    float sound, effect;
    bool onSound, offSound, onEffect, offEffect, menuPlays;
  };
  // Buttons start shown; a value other than 0 or 1 leaves them as placed.
  const Case cases[] = {
      {0, 0, true, false, true, false, true},
      {1, 1, false, true, false, true, false},
      {0, 1, true, false, false, true, true},
      {2, 2, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", effect " << c.effect);
    engine::Prefs::SetFloat("sound", c.sound);
    engine::Prefs::SetFloat("effect", c.effect);
    SoundManager* sm = MakeSoundManager(true, true);
    EXPECT_EQ(SoundManager::Instance, sm);
    EXPECT_EQ(sm->btnOnSound->activeSelf(), c.onSound);
    EXPECT_EQ(sm->btnOffSound->activeSelf(), c.offSound);
    EXPECT_EQ(sm->btnOnEffect->activeSelf(), c.onEffect);
    EXPECT_EQ(sm->btnOffEffect->activeSelf(), c.offEffect);
    EXPECT_EQ(menuSource->isPlaying(), c.menuPlays);
    // The manager and its menu source are removed, and a frame is run, before the next row builds
    // new ones. Otherwise two managers would compete for Instance.
    engine::Destroy(sm->gameObject());
    engine::Destroy(menuSource->gameObject());
    Frames(1);
  }
}

TEST_F(SoundManagerTest, WithoutAMenuSourcePauseStopsTheMusicPlayer) {
  SoundManager* sm = MakeSoundManager(false, true);
  bg->PlayMusic(bg->world1_music);
  // With no menu source to pause, the switch has to reach the BGSounds player instead.
  sm->OffSound();
  EXPECT_FALSE(music().isPlaying());
  // Switching back on has no menu source to play and leaves the music player alone.
  sm->OnSound();
  EXPECT_FALSE(music().isPlaying());
}

}  // namespace

/*
 * Checks which audio source each sound call reaches, at what volume, and when a call stays silent.
 * Three sources are told apart: the effect source on the kept-alive SoundBase, the source on the
 * scene's SoundManager, and the music source on BGSounds. The stored switches count 0 as on and 1
 * as off, and level 0 stands for no level chosen yet. Tests step frames by hand to let clips run
 * out, and stop sources between calls because a busy effect source swallows one-shots.
 */
#include <functional>
#include <string>

#include "art/GameSounds.h"
#include "engine/core/SceneManager.h"
#include "tests/core/sound_test_world.h"

namespace {

using engine::AudioSource;

class SoundBaseTest : public SoundTestWorld {};

TEST_F(SoundBaseTest, TemplateFillsEveryEffectClip) {
  // Pointers to members let one loop run the same checks on each clip of the live player. The
  // length check catches a clip that is set but holds no audio.
  const engine::AudioClip SoundBase::*fields[] = {&SoundBase::acCoin, &SoundBase::enemy_killed,
                                                  &SoundBase::loop_countDown, &SoundBase::iron_block_impact};
  for (auto f : fields) {
    EXPECT_TRUE(sb->*f);
    EXPECT_GT((sb->*f).length(), 0.0f);
  }
  EXPECT_EQ(sb->loop_countDown.name(), "loop_countDown");
  EXPECT_EQ(bg->noel_music.name(), "noel_music");
  EXPECT_TRUE(bg->levelclear);
}

// Each operation with effects on and off, and before a level was chosen.
TEST_F(SoundBaseTest, EffectGatesDecideWhatPlays) {
  // No menu source or buttons are needed here; the manager is made for its own source, which the
  // loop and on-wake calls play on.
  SoundManager* sm = MakeSoundManager(false, false);
  enum Where { NOWHERE, EFFECTS, SCENE };
  // One row is one call under one setting. The effect column holds the stored switch, where 1
  // silences the call, and plays names the single source that may sound.
  struct Case {
    const char* name;
    std::function<void(SoundBase&)> call;
    int effect;
    int level;
    Where plays;
  };
  const Case cases[] = {
      {"PlaySound", [](SoundBase& s) { s.PlaySound(s.acCoin); }, 0, 1, EFFECTS},
      {"PlaySound, effects off", [](SoundBase& s) { s.PlaySound(s.acCoin); }, 1, 1, NOWHERE},
      {"PlaySound before a level", [](SoundBase& s) { s.PlaySound(s.acButtonClick); }, 0, 0, EFFECTS},
      {"PlaySoundEffect", [](SoundBase& s) { s.PlaySoundEffect(s.enemy_killed); }, 0, 1, EFFECTS},
      {"PlaySoundEffect, effects off", [](SoundBase& s) { s.PlaySoundEffect(s.enemy_killed); }, 1, 1, NOWHERE},
      {"PlaySoundEffect before a level", [](SoundBase& s) { s.PlaySoundEffect(s.enemy_killed); }, 0, 0, NOWHERE},
      {"countdown loop", [](SoundBase& s) { s.PlaySoundLoop(s.loop_countDown); }, 0, 1, SCENE},
      {"countdown loop, effects off", [](SoundBase& s) { s.PlaySoundLoop(s.loop_countDown); }, 1, 1, NOWHERE},
      {"PlaySoundOnWake", [](SoundBase& s) { s.PlaySoundOnWake(s.mushroom_appear); }, 0, 1, SCENE},
      {"PlaySoundOnWake, effects off", [](SoundBase& s) { s.PlaySoundOnWake(s.mushroom_appear); }, 1, 1, NOWHERE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sources are silenced before each row. Otherwise a sound left over from the row before
    // would count as this row's, or make PlaySoundEffect drop its clip.
    effects().Stop();
    sm->audio->Stop();
    SoundBase::SetEffect(c.effect);
    GameData::level = c.level;
    c.call(*sb);
    // Both sources are compared in each row, so a sound that plays on the wrong one fails twice:
    // once where it is missing and once where it turned up.
    EXPECT_EQ(effects().isPlaying(), c.plays == EFFECTS);
    EXPECT_EQ(sm->audio->isPlaying(), c.plays == SCENE);
    EXPECT_FALSE(music().isPlaying());
  }
}

TEST_F(SoundBaseTest, SwitchesAreStoredAsFloats) {
  SoundBase::SetEffect(1);
  SoundBase::SetSound(1);
  // The default of -1 is neither switch value, so a key that was not written can't pass for a
  // stored one.
  EXPECT_EQ(engine::Prefs::GetFloat("effect", -1), 1.0f);
  EXPECT_EQ(engine::Prefs::GetFloat("sound", -1), 1.0f);
  // Written straight to the store, past SetEffect, to show that GetEffect reads the stored value.
  // With the keys deleted both getters give 0, so sound and effects start switched on.
  engine::Prefs::SetFloat("effect", 0.0f);
  EXPECT_EQ(SoundBase::GetEffect(), 0);
  engine::Prefs::DeleteAll();
  EXPECT_EQ(SoundBase::GetEffect(), 0);
  EXPECT_EQ(SoundBase::GetSound(), 0);
}

TEST_F(SoundBaseTest, TwoKillsInOneFramePlayOneSound) {
  sb->PlaySoundEffect(sb->enemy_killed);
  sb->PlaySoundEffect(sb->enemy_killed);
  EXPECT_EQ(effects().oneShotNames().size(), 1u);
  // Once it ended, the next kill is heard.
  Seconds(sb->enemy_killed.length());
  EXPECT_FALSE(effects().isPlaying());
  sb->PlaySoundEffect(sb->enemy_killed);
  // The count is 1 again and not 2, because the finished one-shot has left the list.
  EXPECT_EQ(effects().oneShotNames().size(), 1u);
  // A sound playing on the effect source drops the one-shot as well.
  effects().Stop();
  sb->PlaySound(sb->gameover);
  sb->PlaySoundEffect(sb->enemy_killed);
  EXPECT_TRUE(effects().oneShotNames().empty());
}

TEST_F(SoundBaseTest, PlaySoundCutsWhatPlayedAndDoesNotLoop) {
  // Set beforehand so that the later check proves PlaySound clears the flag; with looping left on,
  // the clip would still be playing after its full length.
  effects().loop = true;
  sb->PlaySound(sb->gameover);
  // Lets the first clip advance, so that a time of 0 afterwards means the source restarted.
  Frames(10);
  sb->PlaySound(sb->cheer);
  EXPECT_EQ(effects().clip, sb->cheer);
  EXPECT_EQ(effects().time(), 0.0f);
  EXPECT_FALSE(effects().loop);
  Seconds(sb->cheer.length());
  EXPECT_FALSE(effects().isPlaying());
}

TEST_F(SoundBaseTest, CountdownLoopKeepsTickingOnTheSceneSource) {
  SoundManager* sm = MakeSoundManager(false, false);
  sb->PlaySoundLoop(sb->loop_countDown);
  // A clip that did not loop would have been silent long before three lengths had passed.
  Seconds(3 * sb->loop_countDown.length());
  EXPECT_TRUE(sm->audio->isPlaying());
  EXPECT_EQ(sm->audio->clip, sb->loop_countDown);
  // Without a scene component there is nowhere to play: nothing happens.
  engine::Destroy(sm->gameObject());
  // The destroyed object is gone after a frame has run, and with it the static Instance that the
  // loop call depends on.
  Frames(1);
  EXPECT_EQ(SoundManager::Instance, nullptr);
  sb->PlaySoundLoop(sb->loop_countDown);
  EXPECT_FALSE(effects().isPlaying());
}

// Two distinct slider values, so crossing them over shows.
TEST_F(SoundBaseTest, VolumesComeFromTheirOwnSliders) {
  SoundManager* sm = MakeSoundManager(false, false);
  // The settings panel saves the sound slider 0.8 and the music slider 0.3;
  // the menu loads them back into GameData.
  GameData::SaveSound(0.8f, 0.3f);
  GameData::volumeSound = GameData::GetSound(true);
  GameData::volumeMusic = GameData::GetSound(false);
  // 1.0 matches neither slider, so a source whose volume was left alone can be told from one that
  // was set. The scene source is put back to 1.0 below for the same reason.
  effects().volume = 1.0f;

  sb->PlaySoundLoop(sb->loop_countDown);
  EXPECT_FLOAT_EQ(sm->audio->volume, 0.3f);  // the source that plays gets the volume
  EXPECT_FLOAT_EQ(effects().volume, 1.0f);   // the effect source is left alone
  sm->audio->Stop();
  sm->audio->volume = 1.0f;
  sb->PlaySoundOnWake(sb->mushroom_appear);
  EXPECT_FLOAT_EQ(sm->audio->volume, 0.3f);

  sb->PlaySound(sb->acCoin);
  EXPECT_FLOAT_EQ(effects().volume, 0.3f);
  // The coin clip would still be playing, and a busy effect source drops the one-shot, so its
  // volume would go untested.
  effects().Stop();
  effects().volume = 1.0f;
  sb->PlaySoundEffect(sb->enemy_killed);
  EXPECT_FLOAT_EQ(effects().volume, 0.3f);

  bg->PlayMusic(bg->world1_music);
  EXPECT_FLOAT_EQ(music().volume, 0.8f);
}

TEST_F(SoundBaseTest, PauseAudioHoldsTheEffect) {
  sb->PlaySound(sb->die_player);
  Frames(5);
  sb->PauseAudio();
  const float held = effects().time();
  // Two seconds of frames at 60 per second; the position must stay exactly where the pause left
  // it.
  Frames(120);
  EXPECT_FALSE(effects().isPlaying());
  EXPECT_EQ(effects().time(), held);
}

// A later copy of a kept-alive player (the next scene's) removes itself, and
// the first one survives scene loads.
TEST_F(SoundBaseTest, LaterCopiesDestroyThemselves) {
  // The scene builds its own copies of both players, as a real scene would, so each load briefly
  // has two of each.
  engine::SceneManager::Register("test_sound_next_scene", [] {
    engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Sound/SoundBase"));
    engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Sound/BGSounds"));
  });
  // The second load shows that the survivor outlasts more than one scene change and that no copies
  // pile up.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    engine::SceneManager::LoadScene("test_sound_next_scene");
    Frames(3);
    EXPECT_EQ(SoundBase::Instance, sb);
    EXPECT_EQ(BGSounds::Instance, bg);
    EXPECT_EQ(engine::FindObjectsOfType<SoundBase>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<BGSounds>().size(), 1u);
  }
  sb->PlaySound(sb->acCoin);
  EXPECT_TRUE(effects().isPlaying());
}

}  // namespace

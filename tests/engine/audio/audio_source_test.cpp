/*
 * Steps audio sources through simulated frames and checks when they count as playing, paused or
 * ended. The fixture starts audio without a device, so playback position comes from frame time and
 * clip length alone. A source has one main clip plus any number of one-shots, and the tests check
 * where the two are handled together and where apart. The last two tests start audio again with
 * SDL's dummy or a real driver and count mixer channels, skipping themselves if that fails.
 */
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

namespace engine {
namespace {

// Length of one simulated frame. Expected times and frame counts below are derived from it.
constexpr float DT = 1.0f / 60.0f;

// Builds a recipe with one square note. The clip lasts longer than dur, because the envelope's
// release is added: 1.95 gives about 2 seconds.
ClipRecipe Beep(float dur) {
  ClipRecipe r;
  Track t;
  t.notes.push_back(Note{Voice::Square, 0.0f, dur, 440.0f, 0.0f, 0.5f, 0.5f});
  r.tracks.push_back(t);
  return r;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The clips must be registered before they are looked up by name, and the lookup comes before
  // any test uses a source.
  void SetUp() override {
    engine::testing::ResetEngine();
    Audio::Init(false);
    ClipLibrary::Register("test_src_short", Beep(0.45f));  // 0.5 s with the release
    ClipLibrary::Register("test_src_long", Beep(1.95f));
    shortClip = AudioClip::Named("test_src_short");
    longClip = AudioClip::Named("test_src_long");
    src = GameObject::Create("speaker")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    // The engine is reset first, so sources disappear while the audio system is still up.
    engine::testing::ResetEngine();
    Audio::Shutdown();
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Current().Frame(DT);
  }
  // Frames whose total time stays below the clip's end (a play is first advanced in the next frame).
  static int FramesBefore(float seconds) { return static_cast<int>(seconds / DT) - 1; }

  // Handles to the two registered clips. The source belongs to the object created in SetUp and is
  // not deleted here.
  AudioClip shortClip, longClip;
  AudioSource* src = nullptr;
};

// Applies short sequences of controls and compares the three state queries. A paused source is not
// playing, but its clip still counts as active.
TEST_F(AudioSourceTest, ControlsMoveBetweenPlayingPausedAndStopped) {
  using Op = std::function<void(AudioSource&)>;
  const Op play = [](AudioSource& s) { s.Play(); };
  const Op stop = [](AudioSource& s) { s.Stop(); };
  const Op pause = [](AudioSource& s) { s.Pause(); };
  const Op unpause = [](AudioSource& s) { s.UnPause(); };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    bool playing, paused, active;
  };
  const Case cases[] = {
      {"play", {play}, true, false, true},
      {"play, stop", {play, stop}, false, false, false},
      {"play, pause", {play, pause}, false, true, true},
      {"play, pause, resume", {play, pause, unpause}, true, false, true},
      {"play, pause, stop", {play, pause, stop}, false, false, false},
      {"play, pause, play again", {play, pause, play}, true, false, true},
      {"resume without a play", {unpause}, false, false, false},
      {"pause without a play, then resume", {pause, unpause}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one source, so each begins by stopping whatever the previous one left
    // running.
    src->Stop();
    src->clip = longClip;
    for (const Op& op : c.ops) {
      op(*src);
      // Frames run after each control to show that the state lasts. The longest row uses 9 frames,
      // or 0.15 s, so the 2 s clip cannot end by itself.
      Frames(3);
    }
    EXPECT_EQ(src->isPlaying(), c.playing);
    EXPECT_EQ(src->isPaused(), c.paused);
    EXPECT_EQ(src->clipActive(), c.active);
  }
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAtItsLength) {
  src->clip = shortClip;
  src->Play();
  EXPECT_EQ(src->time(), 0.0f);
  // For the 0.5 s clip this is about 29 frames, or 0.48 s, so it is still playing. The two frames
  // that follow carry it past the end, where the time goes back to 0.
  Frames(FramesBefore(shortClip.length()));
  EXPECT_TRUE(src->isPlaying());
  EXPECT_GT(src->time(), shortClip.length() - 3 * DT);
  Frames(2);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), 0.0f);
  // The ended source can be played again.
  src->Play();
  EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying) {
  src->clip = shortClip;
  src->loop = true;
  src->Play();
  // 3.25 lengths of 0.5 s are 1.625 s, or about 97 frames. Three full passes drop out and leave
  // the position near 0.125 s. The tolerance of two frames covers the rounding down.
  Frames(static_cast<int>(3.25f * shortClip.length() / DT));
  EXPECT_TRUE(src->isPlaying());
  EXPECT_LT(src->time(), shortClip.length());
  EXPECT_NEAR(src->time(), 0.25f * shortClip.length(), 2 * DT);
  // Switching the loop off lets the clip end at its next end.
  src->loop = false;
  Frames(static_cast<int>(shortClip.length() / DT) + 1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, PausedSourceHoldsItsPlace) {
  src->clip = shortClip;
  src->Play();
  Frames(10);
  src->Pause();
  const float held = src->time();
  // Ten seconds, twenty times the clip's length, so a pause that still let time through would be
  // noticed. The comparison after it is exact.
  Frames(600);
  EXPECT_EQ(src->time(), held);
  EXPECT_FALSE(src->isPlaying());
  src->UnPause();
  Frames(1);
  EXPECT_NEAR(src->time(), held + DT, 1e-4f);
  // What is left of the clip still ends it.
  Frames(static_cast<int>((shortClip.length() - held) / DT) + 1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  src->clip = longClip;
  src->Play();
  // Half a second of play, so that the return to 0 is a visible jump.
  Frames(30);
  ASSERT_GT(src->time(), 0.4f);
  src->Play();
  EXPECT_EQ(src->time(), 0.0f);
  EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioSourceTest, AudioRunsInRealTimeWhileTheGameIsFrozen) {
  src->clip = shortClip;
  src->Play();
  // The frames still pass DT. The clip has to end on that unscaled time, not on the stopped game
  // time.
  Time::timeScale = 0;
  Frames(static_cast<int>(shortClip.length() / DT) + 2);
  EXPECT_FALSE(src->isPlaying());
}

// One-shots are tracked apart from the main clip: they make isPlaying true but leave clipActive
// false. Each leaves the list when its own length has passed, in this case the short one first.
TEST_F(AudioSourceTest, OneShotsCountAsPlayingUntilTheyEnd) {
  src->PlayOneShot(shortClip, 0.5f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FALSE(src->clipActive());
  EXPECT_FALSE(src->clip);  // a one-shot leaves the source's clip alone
  src->PlayOneShot(longClip);
  EXPECT_EQ(src->oneShotNames(), (std::vector<std::string>{"test_src_short", "test_src_long"}));

  Frames(static_cast<int>(shortClip.length() / DT) + 1);
  EXPECT_EQ(src->oneShotNames(), (std::vector<std::string>{"test_src_long"}));
  EXPECT_TRUE(src->isPlaying());

  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  // Ten seconds of pause is far longer than the 2 s clip, so it would be gone if paused one-shots
  // still aged.
  Frames(600);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());  // held by the pause, not ended

  Frames(static_cast<int>(longClip.length() / DT) + 1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsOneShotsTooButPlayLeavesThem) {
  src->clip = longClip;
  src->PlayOneShot(shortClip);
  src->Play();
  // Starting the main clip leaves the running one-shot alone, whereas Stop below ends both.
  EXPECT_EQ(src->oneShotNames().size(), 1u);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(src->oneShotNames().empty());
}

TEST_F(AudioSourceTest, MissingOrEmptyClipsPlayNothing) {
  // The counter is set to zero so the two lookups of the same missing name can be checked for
  // exactly one error.
  Log::ResetCounters();
  ::testing::internal::CaptureStderr();
  AudioClip missing = AudioClip::Named("test_src_no_such_clip");
  AudioClip again = AudioClip::Named("test_src_no_such_clip");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_NE(Log::LastError().find("test_src_no_such_clip"), std::string::npos);
  EXPECT_EQ(missing.name(), "test_src_no_such_clip");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.length(), 0.0f);

  // Covers both kinds of empty clip: one that failed its lookup but kept its name, and one that
  // never had a name. Neither may start a sound.
  for (const AudioClip& c : {missing, AudioClip{}}) {
    src->clip = c;
    src->Play();
    src->PlayOneShot(c);
    EXPECT_FALSE(src->isPlaying());
  }
}

TEST_F(AudioSourceTest, DeactivatingStopsAndAnInactiveSourcePlaysNothing) {
  src->clip = longClip;
  src->loop = true;
  src->Play();
  src->PlayOneShot(shortClip);
  // Deactivating ends a looping clip and a one-shot alike, and calls made while inactive are
  // ignored. After reactivation, a new Play works again.
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  src->Play();
  src->PlayOneShot(shortClip);
  EXPECT_FALSE(src->isPlaying());
  src->gameObject()->SetActive(true);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheFrameAlone) {
  for (int i = 0; i < 3; ++i) {
    auto* s = GameObject::Create("temp")->AddComponent<AudioSource>();
    s->clip = longClip;
    s->Play();
    // The sources are destroyed right after starting, before a frame has advanced them. The frames
    // below must run without touching them.
    Destroy(s->gameObject());
  }
  src->clip = shortClip;
  src->Play();
  Frames(5);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 5 * DT, 1e-4f);  // played between frames: every frame counts
}

// With SDL's dummy audio driver the mixer path runs for real: channels are
// taken by plays and one-shots and given back when sounds end or sources go.
TEST_F(AudioSourceTest, MixerChannelsAreReturned) {
  // Starts audio a second time on top of the fixture's silent start, now with a device.
  if (!Audio::Init(true)) GTEST_SKIP() << "no audio driver here";
  // Closes the mixer when the test body ends, also after a failed assertion, and so before
  // TearDown resets the engine. TearDown then calls Shutdown once more, so a repeated call has to
  // be harmless.
  struct Shutdown {
    ~Shutdown() {
      Audio::Shutdown();
    }
  } shutdownAfter;
  auto* a = GameObject::Create("a")->AddComponent<AudioSource>();
  auto* b = GameObject::Create("b")->AddComponent<AudioSource>();
  a->clip = AudioClip::Named("test_src_long");
  a->loop = true;
  a->Play();
  a->Play();  // a replay reuses nothing stale
  // Twenty one-shots and one loop need 21 channels, more than the 8 SDL_mixer provides by default.
  // The count also shows that the second Play did not keep the first one's channel.
  for (int i = 0; i < 20; ++i) b->PlayOneShot(shortClip);
  EXPECT_EQ(Audio::ChannelsInUse(), 21);
  Frames(static_cast<int>(shortClip.length() / DT) + 1);
  EXPECT_EQ(Audio::ChannelsInUse(), 1);
  // Destroying a source that is both paused and muted must still give its channel back.
  a->Pause();
  a->mute = true;
  Frames(1);
  Destroy(a->gameObject());
  Frames(1);
  EXPECT_EQ(Audio::ChannelsInUse(), 0);
}

// In the background every channel is held; coming back lets go only those of
// sources the game has not paused itself.
TEST_F(AudioSourceTest, ApplicationPauseHoldsEverythingAndKeepsGamePauses) {
  if (!Audio::Init(true)) GTEST_SKIP() << "no audio driver here";
  // The background pause is lifted before shutdown even if an assertion fails, so it cannot carry
  // over into later tests.
  struct Shutdown {
    ~Shutdown() {
      Audio::SetApplicationPaused(false);
      Audio::Shutdown();
    }
  } shutdownAfter;
  auto* playing = GameObject::Create("playing")->AddComponent<AudioSource>();
  auto* held = GameObject::Create("held")->AddComponent<AudioSource>();
  for (AudioSource* s : {playing, held}) {
    s->clip = longClip;
    s->loop = true;
    s->Play();
  }
  held->Pause();
  // With -1, Mix_Paused returns the number of paused channels: one for the game's own pause, then
  // two in the background, and three with the late one-shot.
  ASSERT_EQ(Mix_Paused(-1), 1);
  Audio::SetApplicationPaused(true);
  EXPECT_EQ(Mix_Paused(-1), 2);
  held->UnPause();  // a game call while away does not sound yet
  held->Pause();
  auto* late = GameObject::Create("late")->AddComponent<AudioSource>();
  late->PlayOneShot(shortClip);
  EXPECT_EQ(Mix_Paused(-1), 3);
  Audio::SetApplicationPaused(false);
  // Back in the foreground, the looping source and the late one-shot resume, leaving only the one
  // the game paused.
  EXPECT_EQ(Mix_Paused(-1), 1);
  EXPECT_TRUE(held->isPaused());
}

}  // namespace
}  // namespace engine

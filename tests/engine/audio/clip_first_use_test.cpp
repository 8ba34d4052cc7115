// Clips are synthesized on first use: naming a clip (as every sound template
// does at start-up) renders nothing; playing it on a device renders it once;
// a headless run plays by length and never renders.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Sets loopSec, which fixes the clip's length at the given seconds instead of letting the note's
// release extend it.
ClipRecipe Loop(float seconds) {
  ClipRecipe r;
  Track t;
  t.notes.push_back(Note{Voice::Triangle, 0.0f, seconds, 220.0f, 0.0f, 0.5f, 0.5f});
  r.tracks.push_back(t);
  r.loopSec = seconds;
  return r;
}

class ClipFirstUse : public ::testing::Test {
 protected:
  // Both clips are registered as loops, which is what the third argument sets.
  void SetUp() override {
    ClipLibrary::Register("test_first_use_a", Loop(0.5f), true);
    ClipLibrary::Register("test_first_use_b", Loop(0.25f), true);
  }
  void TearDown() override {
    Audio::Shutdown();
    // Sample rendering is a switch shared by the whole library, so it is turned back on for tests
    // that expect samples.
    ClipLibrary::SetSamplesEnabled(true);
  }
  engine::testing::TestWorld world;
};

}  // namespace

// Follows clip a from an empty sample buffer to a rendered one, with clip b as a control that is
// named but not played.
TEST_F(ClipFirstUse, NamingAClipRendersNothingUntilItPlays) {
  if (!Audio::Init(true)) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  AudioClip a = AudioClip::Named("test_first_use_a");
  AudioClip b = AudioClip::Named("test_first_use_b");
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a.data()->samples.empty()) << "named clips are synthesized up front";
  EXPECT_NEAR(a.length(), 0.5f, 0.2f) << "the length is known without samples";
  EXPECT_TRUE(a.isLoop());

  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->clip = a;
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(a.data()->samples.empty()) << "the first play renders the clip";
  // Once samples exist, the length must equal their count divided by the sample rate, in agreement
  // with what the recipe promised.
  EXPECT_FLOAT_EQ(a.length(), static_cast<float>(a.data()->samples.size()) / a.data()->sampleRate);
  EXPECT_TRUE(b.data()->samples.empty()) << "a clip never played stays unrendered";
}

// Without a device the source still reports playing, because the length comes from the recipe. The
// sample buffer must stay empty even after Play.
TEST_F(ClipFirstUse, HeadlessPlaysByLengthWithoutSamples) {
  Audio::Init(false);
  AudioClip a = AudioClip::Named("test_first_use_a");
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->clip = a;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(a.data()->samples.empty());
  EXPECT_GT(a.length(), 0.4f);
}

/*
 * Checks the library that maps names to clip data: failed lookups, lengths known without
 * rendering, and replacing a recipe. Pointers returned by Get are compared across calls, because a
 * clip's data has to stay at the same address while its contents change.
 */
#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.h"

namespace engine {
namespace {

class ClipLibraryTest : public ::testing::Test {
 protected:
  // The sample switch is global, so a test that turned it off must not affect the next one.
  void TearDown() override { ClipLibrary::SetSamplesEnabled(true); }

  static ClipRecipe Beep(float dur) {
    ClipRecipe r;
    Track t;
    t.notes.push_back(Note{Voice::Square, 0.0f, dur, 440.0f, 0.0f, 0.5f, 0.5f});
    r.tracks.push_back(t);
    return r;
  }
};

TEST_F(ClipLibraryTest, UnknownNameIsNullAndReportedOnce) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(ClipLibrary::Get("test_no_such_clip"), nullptr);
  EXPECT_EQ(ClipLibrary::Get("test_no_such_clip"), nullptr);
  std::string log = testing::internal::GetCapturedStderr();
  // Searching again after the first match proves that the second lookup did not log the name
  // again.
  size_t first = log.find("test_no_such_clip");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("test_no_such_clip", first + 1), std::string::npos) << log;
  EXPECT_FALSE(ClipLibrary::Has("test_no_such_clip"));
  EXPECT_EQ(ClipLibrary::Recipe("test_no_such_clip"), nullptr);
}

TEST_F(ClipLibraryTest, HeadlessKnowsTheLengthWithoutSamples) {
  ClipLibrary::Register("test_headless_clip", Beep(0.5f), true);
  ClipLibrary::SetSamplesEnabled(false);
  const ClipData* clip = ClipLibrary::Get("test_headless_clip");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->samples.empty());
  // The expected length is the note plus the default release. A millisecond of tolerance allows
  // for rounding to whole samples.
  EXPECT_NEAR(clip->lengthSeconds, 0.5f + Envelope{}.release, 1e-3f);
  EXPECT_TRUE(clip->loop);
  EXPECT_EQ(clip->name, "test_headless_clip");

  ClipLibrary::SetSamplesEnabled(true);
  const ClipData* rendered = ClipLibrary::Get("test_headless_clip");
  // Rendering later fills the same object, so a pointer obtained while samples were off stays
  // valid and gains its samples.
  EXPECT_EQ(rendered, clip);
  EXPECT_FLOAT_EQ(clip->lengthSeconds, static_cast<float>(clip->samples.size()) / clip->sampleRate);
}

TEST_F(ClipLibraryTest, RegisteringAgainReplacesTheRecipeInPlace) {
  ClipLibrary::Register("test_replace_clip", Beep(0.2f));
  const ClipData* before = ClipLibrary::Get("test_replace_clip");
  // The size is copied now because before and after turn out to be the same object, which will
  // hold the new samples by then.
  size_t oldSize = before->samples.size();
  ClipLibrary::Register("test_replace_clip", Beep(1.0f));
  const ClipData* after = ClipLibrary::Get("test_replace_clip");
  EXPECT_EQ(before, after);
  EXPECT_GT(after->samples.size(), oldSize);
  ASSERT_NE(ClipLibrary::Recipe("test_replace_clip"), nullptr);
  EXPECT_FLOAT_EQ(ClipLibrary::Recipe("test_replace_clip")->tracks[0].notes[0].durSec, 1.0f);
  // Registered without the third argument, the clip does not loop.
  EXPECT_FALSE(after->loop);
}

}  // namespace
}  // namespace engine

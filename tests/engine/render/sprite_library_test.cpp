/*
 * Exercises the sprite library through its static calls: drawing code is registered under a name,
 * and Get turns it into a cached image when first asked. The tests count runs of the drawing code
 * to tell a cached image from a fresh one, and read single pixels to see which code drew it.
 * Unknown names and throwing code are checked through the magenta pixel at the corner and the text
 * captured from stderr. Since registrations outlast a test, so does the drawing code stored with
 * them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

// The library is process-wide: each test uses its own names and restores the pixel switch.
class SpriteLibraryTest : public ::testing::Test {
 protected:
  // Runs even when an assertion ends the test early, so pixels switched off in one test do not
  // stay off for the next.
  void TearDown() override { SpriteLibrary::SetPixelsEnabled(true); }

  // The drawing code keeps the raw calls pointer, which usually points at a local of the test. A
  // name registered this way must therefore not be drawn after its test has returned.
  static SpriteDef Counting(int* calls, float w = 1.0f, float h = 1.0f, Color32 c = Color32::Hex(0x00FF00)) {
    SpriteDef def;
    def.width = w;
    def.height = h;
    def.draw = [calls, c](Painter& p, int wPx, int hPx) {
      ++*calls;
      p.FillRect(0, 0, static_cast<float>(wPx), static_cast<float>(hPx), c);
    };
    return def;
  }
};

TEST_F(SpriteLibraryTest, ImageIsDrawnOnFirstRequestOnlyAndCached) {
  int calls = 0;
  SpriteLibrary::Register("test_lazy", Counting(&calls, 2.0f, 0.5f));
  EXPECT_EQ(calls, 0) << "registering draws nothing";
  EXPECT_TRUE(SpriteLibrary::Has("test_lazy"));
  const Sprite* first = SpriteLibrary::Get("test_lazy");
  const Sprite* second = SpriteLibrary::Get("test_lazy");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->name, "test_lazy");
  // An image has 64 pixels per unit here: 2.0 by 0.5 units gives 128 by 32, and (64, 16) lies in
  // its middle.
  EXPECT_EQ(first->image.Width(), 128);
  EXPECT_EQ(first->image.Height(), 32);
  EXPECT_EQ(first->image.Get(64, 16), Color32::Hex(0x00FF00));
}

TEST_F(SpriteLibraryTest, UnknownNameGivesPlaceholderAndIsReportedOnce) {
  testing::internal::CaptureStderr();
  const Sprite* a = SpriteLibrary::Get("test_no_such_sprite");
  // Both requests fall inside the capture, so a second report would show up in the log.
  const Sprite* b = SpriteLibrary::Get("test_no_such_sprite");
  std::string log = testing::internal::GetCapturedStderr();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_FALSE(SpriteLibrary::Has("test_no_such_sprite"));
  EXPECT_EQ(a->width, 1.0f);
  EXPECT_EQ(a->height, 1.0f);
  ASSERT_FALSE(a->image.Empty());
  EXPECT_EQ(a->image.Get(0, 0), Color32::Hex(0xFF00FF));
  size_t first = log.find("test_no_such_sprite");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("test_no_such_sprite", first + 1), std::string::npos) << "reported twice: " << log;
}

TEST_F(SpriteLibraryTest, HeadlessKeepsSizesAndBoundsWithoutPixels) {
  int calls = 0;
  SpriteDef def = Counting(&calls, 3.0f, 2.0f);
  // With a width of 3 and pivot 0.5 the box runs from -1.5 to 1.5; with a height of 2 and pivot 0
  // it runs from 0 to 2.
  def.pivotX = 0.5f;
  def.pivotY = 0.0f;
  SpriteLibrary::Register("test_headless", def);
  SpriteLibrary::SetPixelsEnabled(false);
  const Sprite* s = SpriteLibrary::Get("test_headless");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(s->image.Empty());
  SpriteBounds b = s->LocalBounds();
  EXPECT_FLOAT_EQ(b.minX, -1.5f);
  EXPECT_FLOAT_EQ(b.maxX, 1.5f);
  EXPECT_FLOAT_EQ(b.minY, 0.0f);
  EXPECT_FLOAT_EQ(b.maxY, 2.0f);
  SpriteLibrary::SetPixelsEnabled(true);
  // The sprite was already fetched without an image, so this request has to draw it rather than
  // return the cached empty one.
  EXPECT_FALSE(SpriteLibrary::Get("test_headless")->image.Empty()) << "pixels come once switched on";
  EXPECT_EQ(calls, 1);
}

TEST_F(SpriteLibraryTest, RegisteringAgainReplacesInPlace) {
  int calls = 0;
  SpriteLibrary::Register("test_replace", Counting(&calls, 1, 1, Color32::Hex(0xFF0000)));
  // Fetching here draws and caches the red image, so the later blue pixel proves that replacing
  // also drops the old drawing.
  const Sprite* before = SpriteLibrary::Get("test_replace");
  SpriteLibrary::Register("test_replace", Counting(&calls, 2, 1, Color32::Hex(0x0000FF)));
  const Sprite* after = SpriteLibrary::Get("test_replace");
  EXPECT_EQ(before, after) << "held pointers stay valid";
  EXPECT_EQ(after->width, 2.0f);
  EXPECT_EQ(after->image.Get(0, 0), Color32::Hex(0x0000FF));
}

TEST_F(SpriteLibraryTest, FailingDrawingCodeGivesCheckerAndReport) {
  SpriteDef def;
  // The exception must stay inside Get, which still returns a usable sprite and puts the what()
  // text in its report.
  def.draw = [](Painter&, int, int) { throw std::runtime_error("bad shape"); };
  SpriteLibrary::Register("test_throws", def);
  testing::internal::CaptureStderr();
  const Sprite* s = SpriteLibrary::Get("test_throws");
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("bad shape"), std::string::npos) << log;
  EXPECT_EQ(s->image.Get(0, 0), Color32::Hex(0xFF00FF));
}

TEST_F(SpriteLibraryTest, NamesListsRegisteredSpritesSorted) {
  int calls = 0;
  // Registered in reverse order, so a list in order of registration would fail.
  SpriteLibrary::Register("test_names_b", Counting(&calls));
  SpriteLibrary::Register("test_names_a", Counting(&calls));
  auto names = SpriteLibrary::Names();
  auto a = std::find(names.begin(), names.end(), "test_names_a");
  auto b = std::find(names.begin(), names.end(), "test_names_b");
  ASSERT_NE(a, names.end());
  ASSERT_NE(b, names.end());
  EXPECT_LT(a, b);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

}  // namespace
}  // namespace engine

/*
 * Checks tweens and sequences by stepping a test world in quarter-second frames and reading the
 * animated values after each step. The fixture supplies one object to move; tweens start when
 * created and advance only as frames are stepped. The tests cover timing, easing, loops, killing,
 * destroyed targets, time scale, scene changes, sequences, paths, text and colours. Many use a
 * linear ease so that the expected value is simply the share of time passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// Quarter-second frames keep the arithmetic exact.
class TweenTest : public ::testing::Test {
 protected:
  TestWorld world{0.25f};
  GameObject* obj = nullptr;
  // The object is made here, once the world member exists.
  void SetUp() override { obj = GameObject::Create("mover"); }
  float X() const { return obj->transform()->position().x; }
};

}  // namespace

TEST_F(TweenTest, ZeroDurationCompletesAtItsFirstUpdateNotBefore) {
  int done = 0;
  Tween::Move(obj->transform(), {5, 0, 0}, 0)->OnComplete([&] { ++done; });
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(done, 0);
  world.StepFrame();
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(done, 1);
  world.StepFrames(3);
  // Further frames must not run the completion again.
  EXPECT_EQ(done, 1);

  // With a delay it completes at the first update after the delay.
  Tween::MoveX(obj->transform(), 9, 0)->SetDelay(0.5f).OnComplete([&] { ++done; });
  // The delay of 0.5 s takes two frames: after the first the object is still at 5, and the second
  // brings it straight to 9.
  world.StepFrame();
  EXPECT_EQ(X(), 5);
  world.StepFrame();
  EXPECT_EQ(X(), 9);
  EXPECT_EQ(done, 2);
}

// Checks each curve at its ends and just inside them, then known middle values. For example,
// OutCubic at 0.5 is 1 - 0.5 cubed = 0.875, and OutSine at one third is the sine of 30 degrees,
// 0.5.
TEST(Eases, StartAtZeroEndAtOneAndShapeTheMiddle) {
  const Ease all[] = {Ease::Linear,   Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutCubic, Ease::InSine, Ease::OutSine,  Ease::InOutSine,
                      Ease::InBack,   Ease::OutBack, Ease::InOutBack};
  for (Ease e : all) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f) << int(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f) << int(e);
    // Just inside the ends the curve is close to them (no jump).
    EXPECT_NEAR(Evaluate(e, 1e-4f), 0, 1e-2f) << int(e);
    EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1, 1e-2f) << int(e);
  }
  struct Mid { Ease e; float t, v; };
  const Mid mids[] = {{Ease::Linear, 0.5f, 0.5f},    {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
                      {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutQuad, 0.5f, 0.5f},
                      {Ease::OutSine, 1 / 3.0f, 0.5f}};
  for (const Mid& m : mids) EXPECT_NEAR(Evaluate(m.e, m.t), m.v, 1e-5f) << int(m.e);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);   // pulls back first
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);  // overshoots, then settles
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
  float v = -1;
  auto t = Tween::To(0, 1, 1, [&](float x) { v = x; });
  EXPECT_EQ(t->ease(), Ease::OutQuad);
  world.StepFrames(2);
  // Half way through, OutQuad gives 1 - 0.5 squared = 0.75, where a linear ease would give 0.5.
  EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    // Counts all passes including the first, with -1 for no end. Three yoyo passes of 1 s go 0 to
    // 10, back to 0 and to 10 again, so they complete at 3 s.
    LoopType type;
    int loops;
    std::vector<float> expect;  // after each quarter second from 0.25 s to 3.25 s
    bool completes;
  };
  const Case cases[] = {
      {LoopType::Yoyo, 3, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 10}, true},
      {LoopType::Restart, 2, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10, 10, 10, 10, 10}, true},
      {LoopType::Yoyo, -1, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10, 7.5f}, false},
  };
  for (const Case& c : cases) {
    float v = -1;
    int done = 0;
    Tween::To(0, 10, 1, [&](float x) { v = x; })->SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
      ++done;
    });
    std::vector<float> got;
    for (size_t i = 0; i < c.expect.size(); ++i) {
      world.StepFrame();
      got.push_back(v);
    }
    // Exactly on a loop's turn (1 s, 2 s) either end value is right; compare elsewhere.
    for (size_t i = 0; i < got.size(); ++i)
      if ((i + 1) % 4 != 0) {
        EXPECT_NEAR(got[i], c.expect[i], 1e-4f) << "loops " << c.loops << " frame " << i;
      }
    EXPECT_EQ(done, c.completes ? 1 : 0) << "loops " << c.loops;
    // The endless case would otherwise go on, and its callbacks hold references to locals that end
    // with this pass of the loop.
    Tween::KillAll();
  }
}

TEST_F(TweenTest, KillingATargetsTweensSkipsTheirCompletionUnlessAsked) {
  int done = 0;
  Tween::MoveX(obj->transform(), 4, 1)->SetEase(Ease::Linear).OnComplete([&] { ++done; });
  world.StepFrames(2);
  // The result is the number of tweens killed. The move was half way from 0 to 4, so the object
  // has to stay at 2.
  EXPECT_EQ(Tween::Kill(obj->transform()), 1);
  world.StepFrames(8);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(done, 0);

  // Killing by the object reaches the tweens of its components.
  auto* sr = obj->AddComponent<SpriteRenderer>();
  Tween::Fade(sr, 0, 1)->OnComplete([&] { ++done; });
  Tween::Scale(obj->transform(), 2, 1)->OnComplete([&] { ++done; });
  EXPECT_TRUE(Tween::IsTweening(obj));
  // Two are left to kill, the fade on the renderer and the scale on the transform; the earlier
  // move is already gone.
  EXPECT_EQ(Tween::Kill(obj), 2);
  EXPECT_FALSE(Tween::IsTweening(sr));

  // Asked to complete: it lands on the end and runs its completion once.
  Tween::MoveX(obj->transform(), 7, 1)->OnComplete([&] { ++done; });
  world.StepFrame();
  // The jump to the end happens within this call, before another frame is stepped.
  Tween::Kill(obj->transform(), true);
  EXPECT_FLOAT_EQ(X(), 7);
  world.StepFrames(8);
  // The killed tweens above share this counter, so 1 means that only the last one completed.
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ADestroyedTargetDropsItsTweensSilently) {
  auto* sr = obj->AddComponent<SpriteRenderer>();
  int updates = 0, done = 0;
  Tween::Fade(sr, 0, 1)->OnUpdate([&] { ++updates; }).OnComplete([&] { ++done; });
  Tween::Move(obj->transform(), {3, 3, 0}, 1)->OnComplete([&] { ++done; });
  world.StepFrame();
  int seen = updates;
  // The error count is a running total, so it is compared with its value just before the object is
  // destroyed.
  int errors = Log::ErrorCount();
  Destroy(obj);
  world.StepFrames(8);
  EXPECT_EQ(updates, seen);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
  EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(TweenTest, TweensRunOnInactiveTargets) {
  int done = 0;
  Tween::MoveX(obj->transform(), 2, 0.5f)->OnComplete([&] { ++done; });
  // Deactivated before the first frame, so the whole tween runs on an inactive object.
  obj->SetActive(false);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyRealTimeTweensAdvance) {
  float scaled = -1, real = -1;
  Tween::To(0, 1, 1, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
  Tween::To(0, 1, 1, [&](float v) { real = v; })->SetEase(Ease::Linear).SetRealTime();
  Time::timeScale = 0;
  world.StepFrames(2);
  // The value is 0 and not the initial -1: the setter still runs with the start value while scaled
  // time stands still.
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(real, 0.5f);
  Time::timeScale = 0.5f;
  world.StepFrames(2);
  // Two frames at half speed add 0.25 s of scaled time, while the real-time tween gets its full
  // 0.5 s and ends.
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweenTest, ASceneUnloadEndsTweensWithoutATargetAndOfItsObjects) {
  SceneManager::Register("TweenSceneA", [] {});
  SceneManager::Register("TweenSceneB", [] {});
  auto* kept = GameObject::Create("kept");
  DontDestroyOnLoad(kept);
  int plain = 0;
  Tween::To(0, 1, 10, [&](float) { ++plain; });
  Tween::MoveX(obj->transform(), 10, 10);
  Tween::MoveX(kept->transform(), 10, 1)->SetEase(Ease::Linear);
  world.StepFrame();
  int plainBefore = plain;
  SceneManager::LoadScene("TweenSceneB");
  world.StepFrame();  // the load happens at the end of this frame
  world.StepFrames(4);
  // One more update is allowed because the frame that loads the scene may still advance the tween
  // first.
  EXPECT_LE(plain, plainBefore + 1);
  EXPECT_FLOAT_EQ(kept->transform()->position().x, 10);
  // Only 1.5 s have passed, so the two 10 s tweens can be gone only because the unload ended them;
  // the kept object's 1 s tween finished by itself.
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTimelineOrder) {
  std::vector<std::string> log;
  auto seq = Tween::Sequence();
  // A joined part shares the time slot of the part before it, so the scale adds nothing to the
  // length: 1 + 0.5 + 1 = 2.5 s.
  seq->Append(Tween::MoveX(obj->transform(), 1, 1)->SetEase(Ease::Linear).OnComplete([&] { log.push_back("moved"); }))
      .Join(Tween::Scale(obj->transform(), 3, 1))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("called"); })
      .Append(Tween::MoveX(obj->transform(), 2, 1)->SetEase(Ease::Linear));
  seq->OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq->duration(), 2.5f);

  world.StepFrames(4);  // 1 s
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"moved"}));
  world.StepFrames(2);  // 1.5 s: the wait is over
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "called"}));
  world.StepFrames(2);  // 2 s: the second move starts from where the first ended
  // Half way from 1 to 2. A start value taken when the tween was created would have been 0 and
  // given 1.
  EXPECT_FLOAT_EQ(X(), 1.5f);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "called", "done"}));
}

TEST_F(TweenTest, KillingATargetStopsItsPartsOfASequence) {
  auto* other = GameObject::Create("other");
  auto seq = Tween::Sequence();
  seq->Append(Tween::MoveX(obj->transform(), 4, 1)->SetEase(Ease::Linear))
      .Join(Tween::MoveX(other->transform(), 4, 1)->SetEase(Ease::Linear));
  int done = 0;
  seq->OnComplete([&] { ++done; });
  world.StepFrames(2);
  // Only the part that moves this object is counted and stopped. The sequence itself goes on,
  // moves the other object to 4 and still completes once.
  EXPECT_EQ(Tween::Kill(obj->transform()), 1);
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_FLOAT_EQ(other->transform()->position().x, 4);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, APathRunsThroughItsPointsAtAnEvenSpeed) {
  // The path starts at the object's own position, so the two points make two legs of one unit
  // each, covered at one unit per second.
  Tween::Path(obj->transform(), {{1, 0, 0}, {1, 1, 0}}, 2)->SetEase(Ease::Linear);
  world.StepFrames(2);  // a quarter of the way along the two unit legs
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  world.StepFrames(2);
  EXPECT_NEAR(X(), 1, 1e-4f);
  EXPECT_NEAR(obj->transform()->position().y, 0, 1e-4f);
  world.StepFrames(4);
  EXPECT_NEAR(obj->transform()->position().y, 1, 1e-4f);

  // A Catmull-Rom path bends through the same corner and ends on the last point.
  auto* other = GameObject::Create("curve");
  Tween::Path(other->transform(), {{1, 0, 0}, {1, 1, 0}}, 2, PathType::CatmullRom)->SetEase(Ease::Linear);
  // Starts larger than any distance on this path, so the first frame replaces it.
  float nearest = 10;
  for (int i = 0; i < 8; ++i) {
    world.StepFrame();
    nearest = std::min(nearest, Vec3::Distance(other->transform()->position(), {1, 0, 0}));
  }
  // The distance is sampled only once per frame, so the curve need not be seen exactly on the
  // corner.
  EXPECT_LT(nearest, 0.15f);
  EXPECT_NEAR(other->transform()->position().x, 1, 1e-4f);
  EXPECT_NEAR(other->transform()->position().y, 1, 1e-4f);
}

TEST_F(TweenTest, TextTypesOutKeepingItsTagsWhole) {
  auto* text = obj->AddComponent<Text>();
  // The space counts as a letter and the tags do not, which makes six in "Hi you". The linear ease
  // matters, as the default would be at 0.75 by half time.
  Tween::Type(text, "<b>Hi</b> you", 1.5f)->SetEase(Ease::Linear);
  world.StepFrames(3);  // half way: 3 of the 6 letters
  EXPECT_EQ(text->text, "<b>Hi</b> ");
  world.StepFrames(3);
  EXPECT_EQ(text->text, "<b>Hi</b> you");
}

TEST_F(TweenTest, ColourFadeAndFillTweens) {
  auto* sr = obj->AddComponent<SpriteRenderer>();
  sr->color = Color(1, 0, 0, 1);
  auto* img = obj->AddComponent<Image>();
  // Set to empty so that the fill has the full range to cover.
  img->fillAmount = 0;
  Tween::Fade(sr, 0, 1)->SetEase(Ease::Linear);
  Tween::Color(img, Color(0, 0, 1, 1), 1)->SetEase(Ease::Linear);
  Tween::Fill(img, 1, 1)->SetEase(Ease::OutBack);  // overshooting eases still keep a fill within 0..1
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(sr->color.a, 0.5f);
  EXPECT_FLOAT_EQ(sr->color.r, 1);  // a fade leaves the colour
  EXPECT_FLOAT_EQ(img->color.r, 0.5f);
  // OutBack goes above 1 before it settles, so the fill has to be limited on each update and not
  // just at the end.
  EXPECT_LE(img->fillAmount, 1);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(sr->color.a, 0);
  EXPECT_EQ(img->color, Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(img->fillAmount, 1);
}

// The skeleton stand-in: what each track plays after setting, queueing and
// clearing; completions and events at their times; time scales; waiting for
// an entry in a routine; and the drawn pose (mirrored, tinted).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Skeleton.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// idle 1 s, attack 0.5 s with two events, die 0.8 s, walk 0.4 s stepping at 0 and 0.2.
void RegisterWalker() {
  SkeletonKind k;
  k.name = "test-walker";
  // A part lists its name, shape, size, pivot, resting position, angle and colour. The head rests
  // at (0, 0.75), which the pose test reads back.
  k.parts = {{"body", PartShape::Rect, {1, 1}, {0.5f, 0.5f}, {0, 0}, 0, Color32::Hex(0x3060C0)},
             {"head", PartShape::Circle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.75f}, 0, Color32::Hex(0xE0C090)}};
  // An animation lists its name, length, timed events and keyframes by part. During the attack the
  // head moves from 0 to 1 in x and turns from 0 to 90 degrees over the full 0.5 s.
  k.animations = {
      {"idle", 1.0f, {}, {}},
      {"attack", 0.5f, {{"swing", 0.1f}, {"hit", 0.3f}}, {{"head", {{0, {0, 0}, 0}, {0.5f, {1, 0}, 90}}}}},
      {"die", 0.8f, {}, {}},
      {"walk", 0.4f, {{"step", 0}, {"step", 0.2f}}, {}},
  };
  SkeletonLibrary::Register(std::move(k));
}

// A walker in its own world, with a log that takes down completions and events as they are heard.
// The callbacks hold a pointer to this object, so it must not be copied or moved.
struct Rig {
  engine::testing::TestWorld world;
  Skeleton* sk;
  std::string log;
  Rig() {
    // The kind has to be registered before the component below looks it up by name.
    RegisterWalker();
    sk = GameObject::Create("Walker")->AddComponent<Skeleton>("test-walker");
    // Stamps are game time in hundredths, rounded: the first frame, 1/60 s, reads as 2. They do
    // not show the track's own time, which differs when the skeleton runs in real time.
    auto at = [] { return std::to_string(std::lround(Time::time * 100)); };
    sk->onComplete = [this, at](TrackEntry& e) { log += "done:" + e.animationName() + "@" + at() + " "; };
    sk->onEvent = [this, at](TrackEntry&, const std::string& ev) { log += ev + "@" + at() + " "; };
  }
};

struct TrackCase {
  const char* name;
  std::function<void(Rig&)> script;  // runs the frames it needs
  const char* current;               // track 0 afterwards
  const char* log;                   // completions and events, times in hundredths of a second
};

class SkeletonTracks : public ::testing::TestWithParam<TrackCase> {};

// Steps happen only inside the script, so a row without any shows what is true right after the
// call.
TEST_P(SkeletonTracks, PlaysWhatTheScriptLeaves) {
  const TrackCase& c = GetParam();
  Rig r;
  c.script(r);
  EXPECT_EQ(r.sk->CurrentAnimationName(0), c.current);
  EXPECT_EQ(r.log, c.log);
}

// Expected logs list entries in the order heard, each followed by a space. An event is stamped
// with the frame that reaches it, not with its exact time.
const TrackCase kTrackCases[] = {
    {"SetPlaysAtOnce", [](Rig& r) { r.sk->SetAnimation(0, "idle", true); }, "idle", ""},
    {"OneShotHoldsAndCompletesOnce",
     [](Rig& r) {
       r.sk->SetAnimation(0, "attack", false);
       r.world.StepSeconds(2);
     },
     "attack", "swing@10 hit@30 done:attack@50 "},
    {"SameNameDoesNotRestart",
     [](Rig& r) {
       r.sk->SetAnimation(0, "attack", false);
       r.world.StepSeconds(0.3f);
       // Asking for the animation already playing returns the running entry, whose time goes on
       // from 0.3 s; a new entry would read 0.
       auto again = r.sk->SetAnimation(0, "attack", false);
       EXPECT_GT(again->trackTime(), 0.25f);
       r.world.StepSeconds(1);
       r.sk->SetAnimation(0, "attack", false);  // a held one-shot is not restarted either
       r.world.StepSeconds(1);
     },
     "attack", "swing@10 hit@30 done:attack@50 "},
    {"OtherNameReplaces",
     [](Rig& r) {
       r.sk->SetAnimation(0, "attack", false);
       r.world.StepSeconds(0.2f);
       // The attack is cut at 0.2 s, so its hit at 0.3 s and its completion are not heard. Idle
       // starts here and completes 1 s later, at 1.2 s.
       r.sk->SetAnimation(0, "idle", true);
       r.world.StepSeconds(1.05f);
     },
     "idle", "swing@10 done:idle@120 "},
    {"LoopCompletesEveryLoopWithEventsInOrder",
     [](Rig& r) {
       r.sk->SetAnimation(0, "walk", true);
       // The loop is 0.4 s long. In the frame where it wraps, the completion comes first and then
       // the step at time 0 of the next round. The opening step is heard in the first frame, hence
       // the 2.
       r.world.StepSeconds(0.85f);
     },
     "walk", "step@2 step@20 done:walk@40 step@40 step@60 done:walk@80 step@80 "},
    {"QueueAfterLoopWaitsForTheLoopsEnd",
     [](Rig& r) {
       r.sk->SetAnimation(0, "idle", true);
       r.world.StepSeconds(0.5f);
       // Without a delay the queued entry waits for the current loop to end at 1 s, not for the
       // moment it was queued. The swing and hit follow at 1.1 and 1.3 s.
       r.sk->AddAnimation(0, "attack", false);
       r.world.StepSeconds(0.75f);
       EXPECT_EQ(r.sk->CurrentAnimationName(0), "attack");
       r.world.StepSeconds(1);
     },
     "attack", "done:idle@100 swing@110 hit@130 done:attack@150 "},
    {"QueueAfterOneShotFollowsItsEnd",
     [](Rig& r) {
       r.sk->SetAnimation(0, "attack", false);
       // The attack ends at 0.5 s and the 0.8 s death follows at once, completing at 1.3 s.
       r.sk->AddAnimation(0, "die", false);
       r.world.StepSeconds(0.4f);
       EXPECT_EQ(r.sk->CurrentAnimationName(0), "attack");
       r.world.StepSeconds(2);
     },
     "die", "swing@10 hit@30 done:attack@50 done:die@130 "},
    {"QueueWithDelayStartsThatLongAfterThePrevious",
     [](Rig& r) {
       r.sk->SetAnimation(0, "idle", true);
       // The delay counts from the start of the entry before it: the attack begins at 0.25 s, so
       // the swing comes at 0.35 s. Idle is cut off before its loop ends and logs no completion.
       r.sk->AddAnimation(0, "attack", false, 0.25f);
       r.world.StepSeconds(1);
     },
     "attack", "swing@35 hit@55 done:attack@75 "},
    {"QueueOnAnEmptyTrackWaitsItsDelay",
     [](Rig& r) {
       // With nothing playing, the delay counts from the call: 0.5 s of waiting, then the swing
       // 0.1 s later.
       r.sk->AddAnimation(0, "attack", false, 0.5f);
       r.world.StepSeconds(1.1f);
     },
     "attack", "swing@60 hit@80 done:attack@100 "},
    {"SetDropsTheQueue",
     [](Rig& r) {
       r.sk->SetAnimation(0, "attack", false);
       r.sk->AddAnimation(0, "die", false);
       // Setting replaces the attack and also throws away the queued death, so idle's completion
       // at 1 s is all that is logged.
       r.sk->SetAnimation(0, "idle", false);
       r.world.StepSeconds(1.5f);
     },
     "idle", "done:idle@100 "},
    {"ClearTrackStopsEverything",
     [](Rig& r) {
       r.sk->SetAnimation(0, "attack", false);
       r.sk->AddAnimation(0, "die", false);
       r.world.StepSeconds(0.2f);
       // The swing has already been heard. The hit, the completion and the queued death are all
       // dropped, which leaves no current entry and an empty name.
       r.sk->ClearTrack(0);
       r.world.StepSeconds(1.5f);
       EXPECT_EQ(r.sk->GetCurrent(0), nullptr);
     },
     "", "swing@10 "},
    {"TracksPlayIndependently",
     [](Rig& r) {
       r.sk->SetAnimation(0, "idle", true);
       // Starting the second track leaves the first one alone. After 0.6 s idle has not yet
       // finished a loop, so the log comes wholly from track 1.
       r.sk->SetAnimation(1, "attack", false);
       r.world.StepSeconds(0.6f);
       EXPECT_EQ(r.sk->CurrentAnimationName(1), "attack");
     },
     "idle", "swing@10 hit@30 done:attack@50 "},
    {"SkeletonTimeScaleZeroHoldsStill",
     [](Rig& r) {
       // The queue stands still along with the track, so the queued death does not take over.
       r.sk->timeScale = 0;
       auto e = r.sk->SetAnimation(0, "attack", false);
       r.sk->AddAnimation(0, "die", false);
       r.world.StepSeconds(1);
       EXPECT_EQ(e->trackTime(), 0);
     },
     "attack", ""},
    {"GameTimeScaleZeroHoldsStill",
     [](Rig& r) {
       // Walk has an event at time 0, yet the log stays empty: even that one needs time to move.
       Time::timeScale = 0;
       r.sk->SetAnimation(0, "walk", true);
       r.world.StepSeconds(1);
     },
     "walk", ""},
    {"RealTimeSkeletonIgnoresTheGameTimeScale",
     [](Rig& r) {
       // The skeleton plays through while the game clock stays at 0, so all the stamps read 0.
       Time::timeScale = 0;
       r.sk->useUnscaledTime = true;
       r.sk->SetAnimation(0, "attack", false);
       r.world.StepSeconds(0.6f);
     },
     "attack", "swing@0 hit@0 done:attack@0 "},
    {"HalfSpeedTakesTwiceAsLong",
     [](Rig& r) {
       // Times double on the game clock: 0.1, 0.3 and 0.5 s become 0.2, 0.6 and 1 s.
       r.sk->timeScale = 0.5f;
       r.sk->SetAnimation(0, "attack", false);
       r.world.StepSeconds(1.1f);
     },
     "attack", "swing@20 hit@60 done:attack@100 "},
};

INSTANTIATE_TEST_SUITE_P(Cases, SkeletonTracks, ::testing::ValuesIn(kTrackCases),
                         [](const ::testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.name); });

// The entry's own callback runs before the skeleton's and replaces the entry from inside its
// completion. The held pointer keeps the old entry alive so that it can still be asked afterwards.
TEST(Skeleton, ACallbackMaySetTheNextAnimation) {
  Rig r;
  int attacks = 0;
  auto e = r.sk->SetAnimation(0, "attack", false);
  e->onComplete = [&](TrackEntry&) {
    ++attacks;
    r.sk->SetAnimation(0, "idle", true);
  };
  r.world.StepSeconds(0.6f);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(r.sk->CurrentAnimationName(0), "idle");
  EXPECT_TRUE(e->isEnded());
  EXPECT_EQ(r.log, "swing@10 hit@30 ") << "the skeleton's own callback does not hear a replaced entry";
}

TEST(Skeleton, UnknownNamesAreReportedAndChangeNothing) {
  Rig r;
  r.sk->SetAnimation(0, "idle", true);
  int before = Log::ErrorCount();
  // An unknown name still returns an entry, never null here, and one that already counts as
  // complete. The track keeps playing idle.
  auto e = r.sk->SetAnimation(0, "fly", true);
  EXPECT_GT(Log::ErrorCount(), before);
  EXPECT_TRUE(e->isComplete()) << "a routine waiting for it must not hang";
  EXPECT_EQ(r.sk->CurrentAnimationName(0), "idle");
  EXPECT_EQ(r.sk->AnimationLength("attack"), 0.5f);
  EXPECT_EQ(r.sk->AnimationLength("fly"), 0.0f);

  GameObject* g = GameObject::Create("Odd");
  // An unknown kind leaves a usable component without animations, so even a name other kinds have
  // completes at once.
  auto* odd = g->AddComponent<Skeleton>("no-such-kind", "idle");
  EXPECT_EQ(odd->CurrentAnimationName(0), "");
  EXPECT_TRUE(odd->SetAnimation(0, "idle", true)->isComplete());
}

// No frame is stepped, so the animation must already be set when AddComponent returns. The last
// argument is the loop flag.
TEST(Skeleton, StartingAnimationIsSetWhenItWakes) {
  engine::testing::TestWorld world;
  RegisterWalker();
  auto* sk = GameObject::Create("Trap")->AddComponent<Skeleton>("test-walker", "attack", false);
  EXPECT_EQ(sk->CurrentAnimationName(0), "attack");
  EXPECT_FALSE(sk->GetCurrent(0)->loop);
}

// Waits for the attack to complete, then idles.
class Attacker : public Behaviour {
 public:
  Skeleton* sk = nullptr;
  // Game time does not go below zero here, so -1 means the routine has not resumed.
  float resumedAt = -1;
  // Kept so that the test can still read the entry after idle has replaced it on the track.
  std::shared_ptr<TrackEntry> entry;
  Routine Attack() {
    entry = sk->SetAnimation(0, "attack", false);
    // The routine is suspended here and goes on in a later frame, so the time noted below is when
    // it resumed, not when the attack ended.
    co_await WaitForComplete(entry);
    resumedAt = Time::time;
    sk->SetAnimation(0, "idle", true);
  }
};

TEST(Skeleton, ARoutineWaitsForItsEntryToComplete) {
  Rig r;
  auto* a = r.sk->gameObject()->AddComponent<Attacker>();
  a->sk = r.sk;
  a->StartRoutine(a->Attack());
  // Stops just short of the attack's 0.5 s, so a routine that resumed early would show.
  r.world.StepSeconds(0.45f);
  EXPECT_EQ(a->resumedAt, -1);
  r.world.StepSeconds(0.2f);
  // Completed in the animate stage of the frame at 0.5 s; resumed in the next frame's routine pass.
  EXPECT_NEAR(a->resumedAt, 0.5f + 1.0f / 60, 1e-3);
  EXPECT_EQ(r.sk->CurrentAnimationName(0), "idle");
  EXPECT_EQ(a->entry->completionCount(), 1);
}

TEST(Skeleton, DisabledIsFrozen) {
  Rig r;
  auto e = r.sk->SetAnimation(0, "walk", true);
  r.world.StepFrames(3);
  r.sk->SetEnabled(false);
  // Read after disabling, so the comparison covers just the frozen second. Walk loops, so it would
  // have moved on if it were still running.
  float t = e->trackTime();
  r.world.StepSeconds(1);
  EXPECT_EQ(e->trackTime(), t);
  EXPECT_TRUE(r.sk->Visible()) << "a frozen skeleton is still drawn";
}

TEST(Skeleton, KeyframesMoveThePartsAndOneShotsHoldTheLastPose) {
  Rig r;
  Skeleton::PartPose pose;
  // With no animation set, the pose is the part's resting place from its kind.
  ASSERT_TRUE(r.sk->GetPartPose("head", pose));
  EXPECT_EQ(pose.position, (Vec2{0, 0.75f}));
  r.sk->SetAnimation(0, "attack", false);
  // Halfway between the two keyframes, a straight blend gives 0.5 and 45 degrees; the tolerances
  // allow for a frame's difference.
  r.world.StepSeconds(0.25f);
  r.sk->GetPartPose("head", pose);
  EXPECT_NEAR(pose.position.x, 0.5f, 0.02f);
  EXPECT_NEAR(pose.rotation, 45, 2);
  // Runs well past the end of the attack; the last keyframe holds and the head does not return to
  // rest.
  r.world.StepSeconds(1);
  r.sk->GetPartPose("head", pose);
  EXPECT_NEAR(pose.position.x, 1, 1e-4);
  EXPECT_NEAR(pose.rotation, 90, 1e-3);
  EXPECT_FALSE(r.sk->GetPartPose("tail", pose));
}

// Draws the world into a small software surface and tells whether the pixel
// at (x, y) is the camera's background.
struct Canvas {
  // The surface is declared first because the renderer below is created from it.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surf);
  ~Canvas() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surf);
  }
  // The renderer is made anew for each call, but the surface stays, so each draw must cover the
  // one before. The result is a copy of the pixels at that moment.
  PixelImage Draw(Camera* cam) {
    Renderer r(sdl);
    r.DrawWorld(cam);
    SDL_RenderPresent(sdl);
    return PixelImage::FromSurface(surf);
  }
};

TEST(Skeleton, DrawsMirroredByANegativeScaleAndFadedByItsTint) {
  engine::testing::TestWorld world;
  Screen::width = Screen::height = 64;
  SkeletonKind k;
  k.name = "test-arm";
  // The hand is 1 unit wide and centred 1.5 units to the right. At 16 pixels a unit it covers
  // columns 48 to 63, and the test samples its middle at 32 + 24 = 56.
  k.parts = {{"hand", PartShape::Rect, {1, 1}, {0.5f, 0.5f}, {1.5f, 0}, 0, Color32::Hex(0xFF0000)}};
  k.animations = {{"idle", 1, {}, {}}};
  SkeletonLibrary::Register(std::move(k));
  auto* camObj = GameObject::Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 2;  // 16 pixels a unit
  cam->backgroundColor = Color::Black();
  auto* sk = GameObject::Create("Arm")->AddComponent<Skeleton>("test-arm", "idle");

  // Row 32 passes through the hand's middle, so only the column needs to be chosen.
  auto redAt = [](const PixelImage& img, int x) { return img.Get(x, 32).r > 200; };
  Canvas canvas;
  PixelImage img = canvas.Draw(cam);
  EXPECT_TRUE(redAt(img, 32 + 24)) << "the hand sits 1.5 units right of the origin";
  EXPECT_FALSE(redAt(img, 32 - 24));

  // The mirror turns about the object's origin, which moves the hand's middle from column 56 to
  // column 8.
  sk->transform()->SetLocalScale({-1, 1, 1});
  img = canvas.Draw(cam);
  EXPECT_TRUE(redAt(img, 32 - 24)) << "a negative x scale mirrors the skeleton";
  EXPECT_FALSE(redAt(img, 32 + 24));

  // The scale is still negative, so the hand is looked for at its mirrored place.
  sk->color = Color::White().WithAlpha(0);
  img = canvas.Draw(cam);
  EXPECT_FALSE(redAt(img, 32 - 24)) << "a clear tint hides it";
}

}  // namespace

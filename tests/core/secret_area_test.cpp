// The secret areas: the pipe passages in and out with their timetable, the
// layer and collider switches, the camera, the fade, gravity under water,
// the sky area's exit, the bonus balloon, and what a missing marker does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CameraFollow.h"
#include "core/CloundMap.h"
#include "core/Constants.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/HiddenBonusLevel.h"
#include "core/Layers.h"
#include "core/MapHidden.h"
#include "core/PanelChangeFade.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/UiFactory.h"
#include "player/EventLog.h"
#include "player/PlayerDie.h"
#include "tests/player/event_lines.h"
#include "tests/player/hero_test_world.h"
#include "world/Balloon.h"

using namespace engine;
using herotest::HeroWorld;

namespace {

// The fixture's course: the entrance pipe in the main level, the return pipe
// further on, and the area far to the right with its floor and exit pipe.
constexpr float PIPE_TOP = -1;
// The area's floor runs from x 40 to 60, so the fall marker at 43 and the exit pipe at 55 lie on
// it and 50 is its middle. The main level's pipes at 5 and -20 are far away, so the hero's x alone
// tells which side of a passage he is on.
constexpr float ENTER_X = 5, SPAWN_X = -20, FALL_X = 43, EXIT_X = 55, CENTRE_X = 50;
// The hero's origin rests about 0.35 above what he stands on, which gives -1 + 0.35 = -0.65 on a
// pipe.
constexpr float ON_PIPE_Y = PIPE_TOP + 0.35f;
constexpr float SPAWN_Y = ON_PIPE_Y;

using Lines = EventLines;

// The box is centred halfway between ground and pipe top and is as high as the gap, so its upper
// face lands on PIPE_TOP whatever the ground height is. With a ground at -3 it would be 2 high
// around y = -2. The ground must lie below PIPE_TOP.
void Pipe(float x) {
  GameObject* p = GameObject::Create("pipe");
  p->layer = Layers::MAP;
  p->tag = Tags::GROUND;
  p->transform()->SetPosition({x, (PIPE_TOP + herotest::GROUND_Y) / 2, 0});
  p->AddComponent<BoxCollider>(Vec2(2, PIPE_TOP - herotest::GROUND_Y));
}

// A marker as the level files build it.
HiddenBonusLevel* Marker(HiddenBonusLevel::HIDDENTYPE kind, Vec3 at) {
  GameObject* g = GameObject::Create("marker");
  g->layer = Layers::TRIGGER;
  g->transform()->SetPosition(at);
  auto* box = g->AddComponent<BoxCollider>(Vec2(0.9f, 0.8f));
  // Raising the box by half its height puts its lower edge on the marker's position. A marker at y
  // = -1 covers -1 to -0.2, which takes in a hero standing at -0.65.
  box->offset = {0, 0.4f};
  box->isTrigger = true;
  auto* m = g->AddComponent<HiddenBonusLevel>();
  m->hiddenType = kind;
  return m;
}

// Builds the whole course around the hero and leaves him settled on the entrance pipe, so a test
// can crouch at once. Times in the tests count from that crouch, through crouchedAt and At().
struct SecretWorld : HeroWorld {
  MapHidden* hidden = nullptr;
  CameraFollow* camera = nullptr;
  Animator* fade = nullptr;
  float normalGravity = 0;
  double crouchedAt = 0;

  // The kind of area is set before any object exists. The four stored positions are zeroed so that
  // a value from an earlier test can't stand in for a marker this world leaves out, which is what
  // fallMarker = false relies on.
  explicit SecretWorld(int kind = Constants::HIDDEN_MAP, bool fallMarker = true) {
    GameData::typeUnderMap = kind;
    GameData::fallDownPos = GameData::enterPos = GameData::spawnPos = GameData::exitPos = {};
    GameData::maxX = 1000;
    GameObject* area = GameObject::Create("AreaFloor");
    area->layer = Layers::MAP;
    // An open box: walls at 40 and 60 reaching up to y = 5, with the floor between them, so the
    // hero can't run out of the area sideways along the ground.
    area->AddComponent<EdgeCollider>(std::vector<Vec2>{{40, 5}, {40, herotest::GROUND_Y}, {60, herotest::GROUND_Y},
                                                       {60, 5}});
    for (float x : {ENTER_X, SPAWN_X, EXIT_X}) Pipe(x);
    if (fallMarker) Marker(HiddenBonusLevel::FALL, {FALL_X, 0, 0});
    Marker(HiddenBonusLevel::ENTER, {ENTER_X, PIPE_TOP, 0});
    // This marker sits at the hero's standing height, not at the pipe top like the entrance and
    // exit markers, because the leaving test compares his final y with it directly.
    Marker(HiddenBonusLevel::SPAWN, {SPAWN_X, SPAWN_Y, 0});
    Marker(HiddenBonusLevel::EXIT, {EXIT_X, PIPE_TOP, 0});
    GameObject::Create("centre")->tag = Tags::POS_CENTER_HIDDEN_MAP;
    GameObject::FindWithTag(Tags::POS_CENTER_HIDDEN_MAP)->transform()->SetPosition({CENTRE_X, 0, 0});
    camera = Instantiate(Resources::LoadTemplate("Prefabs/Camera/MainCamera"), Vec3{0, 0, -10})
                 ->GetComponent<CameraFollow>();
    GameObject* canvas = GameObject::Create("Canvas");
    ui::MakeCanvas(*canvas, 20);
    fade = PanelChangeFade::Build(*canvas)->GetComponent<Animator>();
    hidden = heroObj->GetComponent<MapHidden>();
    // The fade panel belongs to a canvas made here, so the hero's component has to be given its
    // animator by hand.
    hidden->animpanelChangeFade = fade;
    // Read before any passage has touched the body, so later checks can tell restored gravity from
    // zero or swim gravity.
    normalGravity = hero->curGravity;
    // Comes last because it steps frames: the pipes, markers, camera and fade must be in place
    // when the hero first meets the entrance marker.
    StandOn(ENTER_X);
  }
  // GameData is static and outlives the world. Without this reset the next test could begin inside
  // the area or with this world's marker positions.
  ~SecretWorld() override {
    GameData::fallDownPos = GameData::enterPos = GameData::spawnPos = GameData::exitPos = {};
    GameData::maxX = 0;
    GameData::inSecretMap = false;
    GameData::typeUnderMap = 0;
  }

  // Puts the hero on the pipe at x, centred, and lets him settle.
  void StandOn(float x) {
    // He starts 0.05 above his resting height so that he drops onto the pipe instead of beginning
    // inside its box. The sideways shift by CENTRE_OFFSET is what the passage counts as centred.
    heroObj->transform()->SetPosition({x - HiddenBonusLevel::CENTRE_OFFSET, ON_PIPE_Y + 0.05f, 0});
    body()->SetVelocity({0, 0});
    StepFrames(20);
  }
  void Crouch() {
    hero->Sit_ButtonDown();
    // No frame runs between the button and this reading, so second 0 of the timetable is the
    // moment of the crouch itself.
    crouchedAt = Time::time;
  }
  // Steps until t seconds have passed since the crouch.
  void At(double t) {
    while (Time::time - crouchedAt < t) StepFrame();
  }
  bool FadeShown() const { return fade->gameObject()->activeSelf(); }
  std::string BodyLayer() const { return hero->meshBodyPlayer->sortingLayerName(); }
  // True when the body box and the foot circle are both triggers; one solid collider is enough to
  // make it false.
  bool Triggers() const { return hero->_boxCollision->isTrigger && hero->circle2D->isTrigger; }
  // Finds the head box by elimination, as the first box collider that isn't the body box. The
  // result is null when there is no second box, so check it before use.
  BoxCollider* Head() const {
    for (BoxCollider* b : heroObj->GetComponents<BoxCollider>())
      if (b != hero->_boxCollision.get()) return b;
    return nullptr;
  }
  // Arrival falls between 1.05 and 1.15 seconds, so 1.2 is just past it. The extra 30 frames let
  // the hero drop from the fall marker to the floor.
  void Enter() {
    Crouch();
    At(1.2);
    hero->Sit_ButtonUp();
    StepFrames(30);
  }
};

TEST(SecretArea, CrouchingWhileMovingDoesNothingAndStandingStillSinksIn) {
  SecretWorld w;
  ASSERT_TRUE(w.hidden->isMoveMap) << "the hero stands centred on the entrance";
  // SitDown runs directly after this with no frame between, so the speed of 0.5 is still there
  // when it is tested and friction can't have used it up.
  w.body()->SetVelocity({0.5f, 0});
  w.hidden->SitDown();
  EXPECT_FALSE(w.hidden->checkSitSDowmTrunk);
  w.body()->SetVelocity({0, 0});
  w.Crouch();
  EXPECT_TRUE(w.hidden->checkSitSDowmTrunk);
}

// Each change is probed shortly before and after it is due, leaving a window of 0.1 seconds: the
// fade appears between 0.15 and 0.25, arrival comes between 1.05 and 1.15, and the fade goes
// between 2.05 and 2.15. A change to the passage's delays has to stay inside these windows or move
// them.
TEST(SecretArea, EnteringRunsToItsTimetable) {
  SecretWorld w;
  Lines lines;
  w.Crouch();
  // At once: behind the pipe, weightless, colliders passable, foot circle off.
  EXPECT_EQ(w.BodyLayer(), "Default");
  EXPECT_EQ(w.hero->meshBodyPlayer->sortingOrder, -1);
  EXPECT_EQ(w.body()->gravityScale, 0);
  EXPECT_TRUE(w.Triggers());
  EXPECT_FALSE(w.hero->circle2D->enabled());
  w.At(0.15);
  EXPECT_FALSE(w.FadeShown());
  EXPECT_LT(w.pos().y, ON_PIPE_Y - 0.1f) << "sinking";
  w.At(0.25);
  EXPECT_TRUE(w.FadeShown());
  EXPECT_TRUE(w.fade->IsInState("FadeUI"));
  w.At(1.05);
  EXPECT_FALSE(GameData::inSecretMap);
  // The tolerance is wide because StandOn placed him CENTRE_OFFSET away from the pipe's middle.
  EXPECT_NEAR(w.pos().x, ENTER_X, 0.2f);
  w.At(1.15);
  // Arrived: dropped in at the fall marker, all back as it was.
  EXPECT_TRUE(GameData::inSecretMap);
  EXPECT_NEAR(w.pos().x, FALL_X, 0.01f);
  // Gravity is back from the moment he arrives, so by 1.15 he may already have fallen a little
  // from the marker's height of 0.
  EXPECT_NEAR(w.pos().y, 0, 0.2f);
  EXPECT_EQ(w.BodyLayer(), "TamsoPlayer");
  EXPECT_EQ(w.hero->meshBodyPlayer->sortingOrder, 0);
  EXPECT_EQ(w.body()->gravityScale, w.normalGravity);
  EXPECT_FALSE(w.Triggers());
  ASSERT_NE(w.Head(), nullptr);
  EXPECT_TRUE(w.Head()->isTrigger) << "the head box was a trigger before and stays one";
  EXPECT_TRUE(w.hero->circle2D->enabled());
  EXPECT_FALSE(w.hidden->checkSitSDowmTrunk);
  // A hidden area: the camera stands still on its centre.
  EXPECT_FLOAT_EQ(w.camera->transform()->position().x, CENTRE_X);
  EXPECT_TRUE(w.camera->stop);
  EXPECT_EQ(lines.Count("event secret_area enter hidden"), 1);
  w.At(2.05);
  EXPECT_TRUE(w.FadeShown());
  w.At(2.15);
  EXPECT_FALSE(w.FadeShown());
}

TEST(SecretArea, LeavingRunsToItsTimetable) {
  SecretWorld w;
  w.Enter();
  ASSERT_TRUE(GameData::inSecretMap);
  // Moves him straight from the fall marker to the exit pipe; the frames inside StandOn let the
  // exit marker notice him, which the next check confirms.
  w.StandOn(EXIT_X);
  ASSERT_TRUE(w.hidden->isExitMap);
  Lines lines;
  w.Crouch();
  EXPECT_TRUE(w.hidden->check);
  EXPECT_FALSE(w.camera->stop) << "the camera may follow again";
  EXPECT_EQ(lines.Count("event secret_area exit hidden"), 1);
  EXPECT_TRUE(w.FadeShown());
  // On the way out the panel is up from the first moment but in another state, and it reaches
  // FadeUI by 0.55. On the way in it appears and is in FadeUI by 0.25.
  EXPECT_FALSE(w.fade->IsInState("FadeUI"));
  w.At(0.55);
  EXPECT_TRUE(w.fade->IsInState("FadeUI"));
  w.At(0.95);
  EXPECT_TRUE(GameData::inSecretMap);
  EXPECT_LT(w.pos().y, ON_PIPE_Y - 0.5f) << "sinking into the exit pipe";
  w.At(1.05);
  // Out of the area, under the return pipe, the camera on it.
  EXPECT_FALSE(GameData::inSecretMap);
  EXPECT_FLOAT_EQ(w.camera->transform()->position().x, SPAWN_X);
  EXPECT_NEAR(w.pos().x, SPAWN_X, 0.01f);
  // One unit under the spawn height is -1.65, below the pipe top at -1, so he starts inside the
  // return pipe. He holds there until at least 1.45 and has climbed back to -0.65 by 2.55.
  EXPECT_NEAR(w.pos().y, SPAWN_Y - 1, 0.01f);
  w.At(1.45);
  EXPECT_NEAR(w.pos().y, SPAWN_Y - 1, 0.01f) << "still waiting to rise";
  w.At(2.55);
  EXPECT_NEAR(w.pos().y, SPAWN_Y, 0.01f);
  w.At(2.95);
  EXPECT_TRUE(w.hidden->check);
  // The colliders are still passable after the rise has ended. While he is inside the pipe, solid
  // ones would make the physics push him out of it.
  EXPECT_TRUE(w.Triggers());
  w.At(3.05);
  EXPECT_FALSE(w.hidden->check);
  EXPECT_FALSE(w.Triggers());
  EXPECT_EQ(w.body()->gravityScale, w.normalGravity);
  EXPECT_EQ(w.BodyLayer(), "TamsoPlayer");
  EXPECT_FALSE(w.FadeShown());
  EXPECT_TRUE(w.hidden->exitMapHidden);
  w.hero->Sit_ButtonUp();
  w.StepFrames(30);
  EXPECT_NEAR(w.pos().y, SPAWN_Y, 0.05f) << "he stands on the return pipe";
}

TEST(SecretArea, UnderWaterTheSwimLastsOnlyInsideTheArea) {
  SecretWorld w(Constants::UNDER_WATER_MAP);
  w.Crouch();
  EXPECT_TRUE(w.hidden->underWater);
  // The frame he arrives his own gravity is back; the swim then takes over.
  while (!GameData::inSecretMap && Time::time - w.crouchedAt < 2) w.StepFrame();
  // The loop above stops after 2 seconds, so a hero who never arrives fails here instead of
  // hanging the run. It steps to the exact frame of arrival because the swim soon replaces the
  // gravity checked next.
  ASSERT_TRUE(GameData::inSecretMap);
  EXPECT_EQ(w.body()->gravityScale, w.normalGravity);
  w.hero->Sit_ButtonUp();
  w.StepFrames(30);
  EXPECT_EQ(w.body()->gravityScale, TamsoPlayerController::SWIM_GRAVITY);
  // Under water the camera follows from the area's left part.
  EXPECT_FALSE(w.camera->stop);
  w.StandOn(EXIT_X);
  w.Crouch();
  w.At(3.1);
  EXPECT_FALSE(w.hidden->underWater);
  EXPECT_FALSE(GameData::inSecretMap);
  w.hero->Sit_ButtonUp();
  w.StepFrames(10);
  EXPECT_EQ(w.body()->gravityScale, w.normalGravity) << "no swim gravity left over in the main level";
}

TEST(SecretArea, AHeroWhoDiesWhileSinkingStaysOutside) {
  SecretWorld w;
  w.Crouch();
  // Half a second in, the fade is up but the move into the area, due at about 1.1, is still
  // pending. Waiting until 1.3 shows that the death cancelled it.
  w.At(0.5);
  w.heroObj->GetComponent<PlayerDie>()->Die();
  w.At(1.3);
  EXPECT_FALSE(GameData::inSecretMap);
  EXPECT_LT(w.pos().x, FALL_X - 10);
}

TEST(SecretArea, TheEntranceLeadsNowhereFromInsideTheArea) {
  SecretWorld w;
  // The flag is set by hand while he still stands on the entrance pipe, so a crouch there must
  // start neither the way in nor the way out.
  GameData::inSecretMap = true;
  w.Crouch();
  EXPECT_FALSE(w.hidden->checkSitSDowmTrunk);
  EXPECT_FALSE(w.hidden->check);
}

TEST(SecretArea, AMissingFallMarkerKeepsThePipeShutWithAClearMessage) {
  SecretWorld w(Constants::HIDDEN_MAP, false);
  Log::ResetCounters();
  w.Crouch();
  w.At(1.5);
  EXPECT_FALSE(w.hidden->checkSitSDowmTrunk);
  EXPECT_FALSE(GameData::inSecretMap);
  EXPECT_NE(Log::LastError().find("no fall marker"), std::string::npos) << Log::LastError();
  // A passage under way puts the body on "Default" and a finished one leaves it on "TamsoPlayer",
  // so "Player" shows that neither end was reached.
  EXPECT_EQ(w.BodyLayer(), "Player") << "nothing of the passage ran";
}

// The sky area: its exit is a "trunkExit" the hero walks into.
struct SkyWorld : SecretWorld {
  GameObject* exitPipe = nullptr;
  // The pipe is a solid box one unit wide around x = 46, resting on the ground. A hero running
  // right from the fall marker at 43 meets its left side at 45.5.
  explicit SkyWorld(int kind = Constants::SKY_MAP) : SecretWorld(kind) {
    exitPipe = GameObject::Create("trunkExit");
    exitPipe->tag = Tags::TRUNK_EXIT;
    exitPipe->layer = Layers::MAP;
    exitPipe->transform()->SetPosition({FALL_X + 3, herotest::GROUND_Y + 0.5f, 0});
    exitPipe->AddComponent<BoxCollider>(Vec2(1, 1));
  }
  // Skips the balloon and calls the move directly. The 60 frames let him land before he runs, and
  // Right is still held on return, so the caller has to let go.
  void ArriveAndRunRight() {
    heroObj->GetComponent<CloundMap>()->MoveToSecretMap();
    StepFrames(60);
    Hold(TamsoControls::Button::Right);
  }
};

TEST(SecretArea, TheSkyAreaIsLeftByItsExitPipeOnlyOnASkyLevel) {
  {
    // The inner scope destroys this world before the sky one is built, so its destructor clears
    // the shared GameData first.
    SkyWorld w(Constants::HIDDEN_MAP);
    Lines lines;
    w.ArriveAndRunRight();
    w.StepSeconds(2);
    EXPECT_TRUE(GameData::inSecretMap) << "a trunkExit on another kind of level is only a wall";
    EXPECT_EQ(lines.Count("event secret_area exit hidden"), 0);
  }
  SkyWorld w;
  Lines lines;
  w.ArriveAndRunRight();
  EXPECT_EQ(lines.Count("event secret_area enter sky"), 1);
  EXPECT_FLOAT_EQ(w.camera->transform()->position().x, FALL_X + 4);
  while (!w.hidden->check && w.pos().x < FALL_X + 3) w.StepFrame();
  ASSERT_TRUE(w.hidden->check);
  w.LetGo(TamsoControls::Button::Right);
  // Nobody crouches here, so the clock for At() is started by hand at the moment he touches the
  // exit pipe.
  w.crouchedAt = Time::time;
  EXPECT_EQ(lines.Count("event secret_area exit sky"), 1);
  EXPECT_TRUE(w.hidden->exitMapHidden);
  // Unlike the exit by crouching, he is at the return pipe at once, while inSecretMap stays set
  // until about 0.9 seconds later and his gravity returns after that.
  EXPECT_NEAR(w.pos().x, SPAWN_X, 0.01f);
  EXPECT_EQ(w.body()->gravityScale, 0);
  w.At(0.85);
  EXPECT_TRUE(GameData::inSecretMap);
  w.At(0.95);
  EXPECT_FALSE(GameData::inSecretMap);
  EXPECT_TRUE(w.hidden->check);
  w.At(1.05);
  EXPECT_EQ(w.body()->gravityScale, w.normalGravity);
  EXPECT_FLOAT_EQ(w.camera->transform()->position().x, SPAWN_X);
  EXPECT_FALSE(w.hidden->check);
  EXPECT_TRUE(w.FadeShown());
  w.At(2.05);
  EXPECT_FALSE(w.FadeShown());
}

// The target height is balloonPos.y + 2: released from -1.5 the balloon stops at 0.5 and stays
// active. Released from 1 it doesn't wait at 3 but is gone within the second.
TEST(Balloon, RisesOutOfItsBlockAndGoesTwoUnitsAboveItsStart) {
  HeroWorld w;
  GameObject* b = Instantiate(Resources::LoadTemplate("Prefabs/Level/balloon"), Vec3{20, 0, 0});
  auto* balloon = b->GetComponent<Balloon>();
  // Released by a block just below its resting height: it rises to 2 above
  // the block and waits there.
  GameData::balloonPos = {20, -1.5f, 0};
  balloon->isMoveStart = true;
  w.StepSeconds(1);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_NEAR(b->transform()->position().y, 0.5f, 0.01f);
  // Released by a block higher up: it goes on its way out of the block.
  GameData::balloonPos = {20, 1, 0};
  w.StepSeconds(1);
  EXPECT_FALSE(b->activeSelf());
}

TEST(Balloon, CarriesTheHeroIntoTheSkyArea) {
  SkyWorld w;
  GameObject* b = Instantiate(Resources::LoadTemplate("Prefabs/Level/balloon"), Vec3{ENTER_X + 3, 0, 0});
  w.gc->gameState = GameController::RUNNING;
  Lines lines;
  b->transform()->SetPosition(w.pos() + Vec3{0, 1.1f, 0});
  w.StepFrames(2);
  EXPECT_TRUE(b->GetComponent<Balloon>()->isMoveUp);
  EXPECT_TRUE(w.hero->isFly);
  // The game state leaves RUNNING for the flight and must be back at RUNNING on arrival.
  EXPECT_EQ(w.gc->gameState, GameController::MOVE);
  EXPECT_NEAR(GameData::enterPos.x, b->transform()->position().x, 0.01f);
  while (w.hero->isFly && Time::time < 30) w.StepFrame();
  // The flight loop also ends when the clock reaches 30, so a flight that never finishes shows up
  // as failed checks from here on.
  EXPECT_TRUE(GameData::inSecretMap);
  EXPECT_NEAR(w.pos().x, FALL_X, 0.01f);
  EXPECT_EQ(w.gc->gameState, GameController::RUNNING);
  EXPECT_EQ(lines.Count("event secret_area enter sky"), 1);
}

TEST(Balloon, TakesTheHeroOnlyOnceRisenClearOfItsBlock) {
  SkyWorld w;
  const Vec3 hero = w.pos();
  // Ten units aside, so the first frame passes without the balloon touching the hero.
  GameObject* b = Instantiate(Resources::LoadTemplate("Prefabs/Level/balloon"), Vec3{hero.x + 10, 0, 0});
  w.StepFrames(1);
  w.gc->gameState = GameController::RUNNING;
  auto* balloon = b->GetComponent<Balloon>();
  // Released over the hero who bumped the block: its trigger still reaches
  // down to him while it comes out, and a hero taken there could never rise.
  GameData::balloonPos = {hero.x, hero.y + 1.1f - Balloon::RISE_HEIGHT + 1, 0};
  // The balloon starts at hero.y + 1.1 while its target, balloonPos.y plus RISE_HEIGHT, is hero.y
  // + 2.1. With a whole unit to climb it is still on its way two frames later.
  b->transform()->SetPosition(hero + Vec3{0, 1.1f, 0});
  balloon->isMoveStart = true;
  w.StepFrames(2);
  EXPECT_FALSE(balloon->isMoveUp);
  EXPECT_FALSE(w.hero->isFly);
  EXPECT_EQ(w.gc->gameState, GameController::RUNNING);
  w.StepSeconds(1);
  ASSERT_TRUE(balloon->OutOfBlock());
  // Jumped into once it waits above the block, it takes him.
  w.heroObj->transform()->SetPosition(b->transform()->position() - Vec3{0, 1.1f, 0});
  w.StepFrames(2);
  // The hero is again 1.1 below the balloon, just as at its release, so what differs is that it
  // has now risen clear.
  EXPECT_TRUE(balloon->isMoveUp);
  EXPECT_TRUE(w.hero->isFly);
}

}  // namespace

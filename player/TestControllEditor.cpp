/*
 * Steers the hero by writing his state, his body's velocity and his animator parameters. Run
 * starts a movement and MoveCancel ends it, while the hold methods keep only flags and axis
 * values. KeyboardTest polls the arrow keys, moves him through his own controller and ends with
 * MoveCancel when a key is released. Both the controller and the rigid body are fetched lazily
 * through Hero(), so these calls also work before Start has run.
 */
#include "player/TestControllEditor.h"

#include "core/GameData.h"
#include "core/MapHidden.h"
#include "core/SceneSingleton.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace {
constexpr float SWIM_STEP = 1.5f;
constexpr float SWIM_BIG = 65, SWIM_SMALL = 50;
}  // namespace

void TestControllEditor::Awake() { SceneSingleton::Set(this, Instance, "TestControllEditor"); }

void TestControllEditor::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

void TestControllEditor::Start() {
  player = GetComponent<TamsoPlayerController>();
  rigid = GetComponent<RigidBody>();
}

// Run and MoveCancel read rigid right after this call, so both references are filled here although
// just the controller is returned.
TamsoPlayerController* TestControllEditor::Hero() {
  if (!player) player = GetComponent<TamsoPlayerController>();
  if (!rigid) rigid = GetComponent<RigidBody>();
  return player.get();
}

void TestControllEditor::MoveCancel() {
  TamsoPlayerController* hero = Hero();
  // A dead hero stays dead: releasing a button must not bring him back.
  if (hero && hero->playerState == TamsoPlayerController::DIE) return;
  if (hero) hero->playerState = TamsoPlayerController::NORMAL;
  // The vertical speed is kept, so letting go in mid-air does not interrupt a jump or a fall.
  if (RigidBody* b = rigid.get()) b->SetVelocity({0, b->velocity().y});
  if (hero && hero->anim) {
    hero->anim->SetFloat("speed", 0);
    hero->anim->SetBool("hasSitdown", false);
  }
}

void TestControllEditor::Run(float dir) {
  TamsoPlayerController* hero = Hero();
  if (!hero || hero->playerState == TamsoPlayerController::DIE) return;
  Animator* a = hero->anim.get();
  // A sitting hero does not start to run: this returns before moveX, the direction flags and the
  // velocity are touched.
  if (hero->isSit) {
    if (a) a->SetBool("hasSitdown", true);
    hero->playerState = TamsoPlayerController::SIT_DOWN;
    return;
  }
  moveX = dir;
  (dir < 0 ? isMoveLeft : isMoveRight) = true;
  const bool water = hero->InUnderWaterMap();
  if (RigidBody* b = rigid.get()) {
    float vx = dir * hero->speed;
    // With a frame of 0.02 s this gives 0.02 * 1.5 * 50 = 1.5 without the mushroom and 1.95 with
    // it.
    if (water) vx = dir * Time::deltaTime * SWIM_STEP * (GameData::playerHasMush ? SWIM_BIG : SWIM_SMALL);
    b->SetVelocity({vx, b->velocity().y});
  }
  if (!a) return;
  if (water) {
    // On the bottom he walks even in water; off it, "speed" 0 keeps the run animation from
    // competing with the swim.
    if (hero->grounded) {
      a->SetBool("hasSwim", false);
      a->SetFloat("speed", 1);
    } else {
      a->SetBool("hasSwim", true);
      a->SetFloat("speed", 0);
    }
  } else {
    a->SetFloat("speed", 1);
  }
}

void TestControllEditor::MoveLeft() { Run(-1); }
void TestControllEditor::MoveRight() { Run(1); }

void TestControllEditor::HoldDown() { isHold = true; }

// Clears what HoldDown and Run have set. MoveCancel leaves these fields alone, so neither call
// replaces the other.
void TestControllEditor::HoldCancel() {
  isHold = isMoveLeft = isMoveRight = false;
  moveX = moveY = 0;
}

void TestControllEditor::KeyboardTest() {
  TamsoPlayerController* hero = Hero();
  if (!hero) return;
  if (Input::GetKeyDown(Key::Down))
    if (MapHidden* m = hero->hiddenMap.get()) m->SitDown();
  // Left wins when both arrows are held.
  if (Input::GetKey(Key::Left)) {
    hero->MovePlayer(-1);
    checkTestControll = true;
  } else if (Input::GetKey(Key::Right)) {
    hero->MovePlayer(1);
    checkTestControll = true;
  }
  // Tested after the steering above, so a release has the last word in its frame. If the other
  // arrow is still held, the next call steers again.
  if (Input::GetKeyUp(Key::Left) || Input::GetKeyUp(Key::Right)) {
    checkTestControll = false;
    MoveCancel();
  }
}

void TestControllEditor::Flip(bool) {
  TamsoPlayerController* hero = Hero();
  Vec3 s = transform()->localScale();
  s.x = -s.x;
  transform()->SetLocalScale(s);
  // Going from 1 to -1 stores "-"; going back stores "1", the first character of "1.000000".
  if (hero) hero->_strMinus = s.x < 0 ? "-" : std::to_string(s.x).substr(0, 1);
}

/*
 * Ends the hero's attempt once: Die poses him, takes his powers, moves the game to GAMEOVER and
 * writes the logs, while two delayed actions finish the scene. After wCheckJumpDie seconds one
 * switches off his head, body and foot colliders, and the other, DieJump, carries him along an arc
 * and then sets his body to Dynamic. The static coinsLogged is shared with the other callers of
 * TakeUnloggedCoins and outlives this object.
 */
#include "player/PlayerDie.h"

#include <algorithm>
#include <cmath>

#include "core/EventDispatcher.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/Helper.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "player/EventLog.h"
#include "player/TamsoPlayerController.h"
#include "player/TestControllEditor.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {
constexpr float HOP_LEFT = 2.2f;  // the hop always ends this far to the left
}  // namespace

void PlayerDie::Awake() { SceneSingleton::Set(this, Instance, "PlayerDie"); }
void PlayerDie::Start() { SceneSingleton::Set(this, Instance, "PlayerDie"); }

void PlayerDie::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

// With 12 coins collected and 5 already logged this returns 7, and a second call returns 0. If a
// new attempt stands at 3 while the mark is still 12, the mark drops to 0 and the result is 3.
int PlayerDie::TakeUnloggedCoins() {
  // The level start zeroes the attempt's count; what was logged before went with it.
  if (GameData::totalCoinsCollect < coinsLogged) coinsLogged = 0;
  int n = GameData::totalCoinsCollect - coinsLogged;
  coinsLogged = GameData::totalCoinsCollect;
  return n;
}

void PlayerDie::Die(std::string_view what) {
  TamsoPlayerController* hero = GetComponent<TamsoPlayerController>();
  // FlagPole sets isMoveToCastle, so a hero who has won the level can no longer die on the slide
  // or the walk.
  if (die || (hero && hero->isMoveToCastle)) return;

  GameData::posDie = transform()->position();
  // Set before the event goes out, so a listener that calls Die again returns at the check above.
  die = true;
  EventDispatcher::Instance()->PostEvent(EventID::DiePlayer);
  if (TestControllEditor* t = GetComponent<TestControllEditor>()) t->MoveCancel();
  if (hero) {
    if (Animator* a = hero->anim.get()) {
      a->SetBool("die", true);
      a->Play("dieNormal");
    }
    if (hero->ps_) hero->ps_->SetActive(false);
    hero->isJump = false;
    hero->isSit = false;
    hero->playerState = TamsoPlayerController::DIE;
    // Losing the shield by death gives the enemy shots their contact back.
    hero->ShieldOff();
  }
  EventLog::Emit("hero_die", std::string(what));
  if (hero) EventLog::NoteHeroState(hero->playerState);
  GameController* gc = GameController::Instance;
  if (gc) {
    gc->gameState = GameController::GAMEOVER;
    EventLog::NoteGameState(gc->gameState);
  }

  GameData::playerCanShoot = false;
  GameData::playerHasMush = false;
  GameData::playerHasSheild = false;
  GameData::curHaveMush = false;
  GameData::curHaveShots = false;
  if (gc) GameData::timeCurrentAfterRevive = gc->totalTime;
  gameObject()->tag = "Untagged";

  // The hop has its own flag, so even if die were cleared and Die ran again, a second DieJump
  // would not start.
  if (!checkJumpPlayer) {
    checkJumpPlayer = true;
    StartRoutine(DieJump());
  }
  // The delay can outlast this object, so the action holds a Ref and tests it first.
  Ref<PlayerDie> self(this);
  StartRoutine(Helper::StartAction(
      [self] {
        if (!self) return;
        if (BoxCollider* b = self->boxHeadPlayer.get()) b->SetEnabled(false);
        if (BoxCollider* b = self->boxBody.get()) b->SetEnabled(false);
        if (CircleCollider* c = self->boxFoot.get()) c->SetEnabled(false);
      },
      wCheckJumpDie));

  const int level = GameData::level;
  LogEventFireBase::LogEventDeath(level, GameData::hasUseRevival ? 2 : 1, int(transform()->position().x),
                                  GameData::isNoel ? "xmas_" : "");
  LogEventFireBase::LogSpendVirtualCurrency("shoot", gc ? gc->shootCoinsSpent : 0, level, "in_game",
                                            GameData::eventXMas);
  LogEventFireBase::LogEarnVirtualCurrency(TakeUnloggedCoins(), "in_game", "in_game", level, GameData::eventXMas);
  // Zeroed after logging, so the next death reports only what was spent since this one.
  if (gc) gc->shootCoinsSpent = 0;
  if (GameDataController* dc = GameDataController::Instance) dc->AddCountDieShowHidden(level, 1);
}

Routine PlayerDie::DieJump() {
  co_await WaitForSeconds{wCheckJumpDie};
  co_await WaitForEndOfFrame{};
  destDie = transform()->position() + Vec3{-HOP_LEFT, 0, 0};
  timeDieJump = 0.55f;
  if (isDieJumping) co_return;
  isDieJumping = true;
  // Read after the waits, so the arc starts where he is now and not at posDie.
  const Vec3 from = transform()->position();
  float t = 0;
  while (true) {
    Vec3 p = Vec3::Lerp(from, destDie, std::min(t, 1.0f));
    // The sine lifts the straight path: at t = 0.5 he is 1.1 to the left and, with the default
    // height, 1.5 up; at t = 1 the lift is back to zero.
    p.y += std::sin(t * PI) * jumpDieHeight;
    transform()->SetPosition(p);
    t += Time::fixedDeltaTime / timeDieJump;
    if (t > 1) break;
    co_await WaitForNextFrame{};
  }
  isDieJumping = false;
  if (RigidBody* b = GetComponent<RigidBody>()) b->bodyType = BodyType::Dynamic;
}

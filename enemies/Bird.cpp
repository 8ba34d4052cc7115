/*
 * Flies an enemy between two turning points while the hero is near, and carries out its hits and
 * death. The starting position is one end of the flight; Update checks the hero and the game state
 * before Fly moves anything. Hits are counted on the companion Enemy, and a hit ends the flight
 * for good, even with hits left.
 */
#include "enemies/Bird.h"

#include <cmath>

#include "core/GameController.h"
#include "core/Helper.h"
#include "enemies/Enemy.h"
#include "enemies/KillBookkeeping.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void Bird::Start() {
  vCurrentPos = transform()->position();
  desPosY = vCurrentPos.y + FLIGHT_HEIGHT;
  desPosX = vCurrentPos.x - posX;
  anim = GetComponent<Animator>();
  rb = GetComponent<RigidBody>();
  enemy = GetComponent<Enemy>();
  isInGround = false;
  speed = isSpider ? 0.7f : 1;
}

void Bird::Update() {
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (!hero || isDie || moveDir == NORMAL || hero->playerState == TamsoPlayerController::DIE) return;
  if (std::fabs(hero->transform()->position().x - transform()->position().x) > WAKE_DISTANCE) return;
  if (Animator* a = anim.get()) a->SetEnabled(true);
  GameController* gc = GameController::Instance;
  // At game over the flight stops. A bird whose Enemy has left RUNNING is then made to drop
  // straight down.
  if (!gc || gc->gameState != GameController::GAMEOVER) {
    Fly();
  } else if (Enemy* e = enemy.get(); e && e->enemyState != Enemy::ENEMY_STATE::RUNNING) {
    if (RigidBody* b = rb.get()) {
      b->constraints = RigidbodyConstraints::FreezePositionX;
      b->gravityScale = 10;
    }
  }
}

void Bird::Fly() {
  Vec3 p = transform()->position();
  const float step = speed * Time::deltaTime;
  if (moveDir == UP_DOWN) {
    // Starting at y 1 the top is 3: at 3.01 the bird turns down and keeps that direction until y
    // is 1 or less.
    if (p.y >= desPosY) isMoveUp = false;
    else if (p.y <= vCurrentPos.y) isMoveUp = true;
    p.y += isMoveUp ? step : -step;
  } else {
    // From x 5 with posX 3 the far end is 2, so it turns at about 2.5 and again at about 4.5.
    if (std::fabs(p.x - desPosX) <= 0.5f) isMoveLeft = false;
    else if (std::fabs(p.x - vCurrentPos.x) <= 0.5f) isMoveLeft = true;
    p.x += isMoveLeft ? -step : step;
    Vec3 s = transform()->localScale();
    s.x = isMoveLeft ? 1.0f : -1.0f;
    transform()->SetLocalScale(s);
  }
  transform()->SetPosition(p);
}

void Bird::SpiderHurt() {
  KillBookkeeping::AddScore();
  Enemy* e = enemy.get();
  if (RigidBody* b = rb.get()) {
    if (b->bodyType == BodyType::Kinematic) b->bodyType = BodyType::Dynamic;
    b->gravityScale = 15;
  }
  if (e) --e->totalHit;
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
  moveDir = NORMAL;
  if (!e || e->totalHit <= 0) SpiderDie();
}

void Bird::SpiderDie() {
  if (died_) return;
  died_ = true;
  isDie = true;
  if (Animator* a = anim.get()) {
    a->SetEnabled(true);
    a->Play("die");
  }
  KillBookkeeping::Fade(*gameObject(), 2.2f);
  Enemy* e = enemy.get();
  if (e) e->enemyState = Enemy::ENEMY_STATE::DIE;
  gameObject()->layer = 0;
  gameObject()->tag = "Untagged";
  // The object may be gone when the 0.5 s are over, so the routine holds a Ref and checks it.
  Ref<GameObject> self(gameObject());
  StartRoutine(Helper::StartAction([self] {
    if (GameObject* g = self.get()) g->SetActive(false);
  }, 0.5f));
  if (e) e->CreditKill();
  else KillBookkeeping::CreditQuest(*gameObject());
}

/*
 * Rises, catches the hero and carries him, steered by two flags. A block releases the balloon by
 * storing its own position in GameData::balloonPos and setting isMoveStart; Update then climbs to
 * a height measured from that block. Both trigger callbacks go through Catch, which swaps
 * isMoveStart for isMoveUp, and from then on the body's velocity does the lifting.
 */
#include "world/Balloon.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void Balloon::Start() {
  // The start height is taken once, since the height at which the balloon goes away is measured
  // from it.
  if (started_) return;
  started_ = true;
  vCurPos = transform()->position();
}

void Balloon::Update() {
  Vec3 p = transform()->position();
  if (isMoveStart) {
    // Only y changes: released by a block at y 3, it climbs to y 5 in steps of 4 units per second.
    p = Vec3::MoveTowards(p, Vec3{p.x, GameData::balloonPos.y + RISE_HEIGHT, p.z}, RISE_SPEED * Time::deltaTime);
    transform()->SetPosition(p);
  }
  if (isMoveUp)
    if (RigidBody* b = GetComponent<RigidBody>()) b->SetVelocity({0, GameData::flySpeed});
  if (p.y >= vCurPos.y + RISE_HEIGHT) gameObject()->SetActive(false);
}

bool Balloon::OutOfBlock() const {
  // The slack absorbs rounding: for a block at y 3 the balloon counts as clear from y 4.99.
  return !isMoveStart || transform()->position().y >= GameData::balloonPos.y + RISE_HEIGHT - RISEN_SLACK;
}

void Balloon::OnTriggerEnter(Collider* other) { Catch(other); }

// A hero already inside when it has risen clear is taken then.
void Balloon::OnTriggerStay(Collider* other) { Catch(other); }

void Balloon::Catch(Collider* other) {
  if (!other || other->gameObject()->tag != Tags::PLAYER) return;
  // Still coming out of the block, it would seat the hero who bumped it
  // under that block, where he could never rise.
  if (isMoveUp || !OutOfBlock()) return;
  TamsoPlayerController* hero = other->gameObject()->GetComponent<TamsoPlayerController>();
  if (!hero || hero->IsDead()) return;
  if (GameController* gc = GameController::Instance) gc->gameState = GameController::MOVE;
  Physics::IgnoreLayerCollision(Layers::HERO, Layers::OBSTACLE, true);
  Vec3 seat = transform()->childCount() > 0 ? transform()->GetChild(0)->position() : transform()->position();
  hero->transform()->SetPosition(seat);
  hero->isFly = true;
  if (RigidBody* b = GetComponent<RigidBody>()) b->gravityScale = CARRY_GRAVITY;
  // Clearing isMoveStart stops the climb towards the block's target height, which would otherwise
  // work against the carrying velocity.
  isMoveStart = false;
  isMoveUp = true;
  GameData::enterPos = transform()->position();
}

void Balloon::OnTriggerExit(Collider* other) {
  if (!other || other->gameObject()->tag != Tags::PLAYER) return;
  other->gameObject()->transform()->SetParent(nullptr);
}

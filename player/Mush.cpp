/*
 * Runs a mushroom through two phases. Enabled, it is moved straight up by its transform until it
 * reaches its target or leaves a block's trigger; LeaveBlock then hands it to physics, and Update
 * steers it along the ground. Taking it returns it to its first position and deactivates it, and
 * OnDisable restores the settings the rising phase needs.
 */
#include "player/Mush.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "player/EventLog.h"
#include "player/FunctionItem.h"
#include "player/TamsoPlayerController.h"
#include "world/BonusBlock.h"

using namespace engine;

RigidBody* Mush::Body() const { return GetComponent<RigidBody>(); }

void Mush::Start() {
  vCurrentPos = transform()->position();
  if (Transform* g = transform()->Find("mushground")) groundCheck = g->gameObject();
  flip = transform()->localScale().x;
  if (auto* sr = GetComponentInChildren<SpriteRenderer>()) {
    sr->SetSortingLayerName("Map");
    sr->sortingOrder = -1;
  }
}

void Mush::OnEnable() {
  // At 0.2 units a second the full 1.8 units take 9 seconds, unless OnTriggerExit ends the rise
  // earlier.
  vDes = transform()->position() + Vec3{0, RISE, 0};
  isBeginMove = false;
  isOutOfBlock = false;
}

void Mush::OnDisable() {
  // Kinematic with a trigger collider is the rising form: gravity does not pull it and the block
  // does not push it out when it is enabled again.
  if (RigidBody* b = Body()) b->bodyType = BodyType::Kinematic;
  if (auto* c = GetComponent<CircleCollider>()) c->isTrigger = true;
  isBeginMove = false;
}

void Mush::FixedUpdate() {
  if (isBeginMove || isOutOfBlock) return;
  transform()->SetPosition(Vec3::MoveTowards(transform()->position(), vDes, RISE_SPEED * float(Time::fixedDeltaTime)));
  // Clear of the block it rose from: it starts to walk.
  if (Vec3::Distance(transform()->position(), vDes) == 0) LeaveBlock();
}

void Mush::LeaveBlock() {
  isOutOfBlock = true;
  if (RigidBody* b = Body()) b->bodyType = BodyType::Dynamic;
  if (auto* c = GetComponent<CircleCollider>()) c->isTrigger = false;
  isBeginMove = true;
}

void Mush::Update() {
  if (!isBeginMove) return;
  Vec3 p = transform()->position();
  // x is the opposite of the walking direction. With the starting x of -1 this line reaches 0.2
  // toward +x, and the velocity set below is +1.5.
  auto wall = Physics::Linecast({p.x, p.y}, {p.x - 0.2f * float(x), p.y}, layerMap);
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (!gameObject()->activeInHierarchy() || (hero && hero->IsDead())) return;
  RigidBody* b = Body();
  if (!b) return;
  auto ground = Physics::Raycast({p.x, p.y}, {0, -1}, 0.3f, layerMap);
  // With no ground within 0.3 below, it falls under stronger gravity and keeps the sideways speed
  // it had; it neither turns nor gets a new velocity.
  if (!ground) {
    b->gravityScale = 1.5f;
    return;
  }
  b->gravityScale = 1;
  // Bonus blocks do not turn it, whether the block component is on the object hit or anywhere
  // under that object's parent.
  if (wall && wall->gameObject && wall->gameObject != gameObject() && !wall->gameObject->GetComponent<BonusBlock>() &&
      !(wall->gameObject->transform()->parent() &&
        wall->gameObject->transform()->parent()->gameObject()->GetComponentInChildren<BonusBlock>())) {
    flip = -flip;
    Vec3 s = transform()->localScale();
    transform()->SetLocalScale({-s.x, s.y, s.z});
    x = -x;
  }
  // Sideways speed is renewed while on the ground, and the vertical part is passed through so that
  // gravity keeps its effect.
  b->SetVelocity({-float(x) * WALK_SPEED, b->velocity().y});
}

void Mush::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject* g = other->gameObject();
  if (g->tag != Tags::BODY_PLAYER && g->tag != Tags::PLAYER) return;
  TamsoPlayerController* hero = g->GetComponentInParent<TamsoPlayerController>();
  if (!hero || hero->IsDead()) return;
  HideMush();
  // Set before the grow routine starts, because its flicker steps skip the resizing while this
  // flag is false.
  GameData::playerHasMush = true;
  if (hero->item) hero->item->SetPlayerHasMush();
  GameData::scores += 500;
  if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->acEatMush);
  EventLog::Emit("pickup", "mushroom");
}

void Mush::OnTriggerExit(Collider* other) {
  if (!isOutOfBlock && other && other->gameObject()->tag == Tags::BLOCK) LeaveBlock();
}

void Mush::HideMush() {
  // Going back to the position saved in Start makes a later OnEnable measure the rise from there
  // and not from where the mushroom was taken.
  transform()->SetPosition(vCurrentPos);
  gameObject()->SetActive(false);
}

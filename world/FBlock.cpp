/*
 * Drops a block near the hero and decides whether it hits him. Update releases the body;
 * FixedUpdate refreshes the hero and ground probes, and both it and OnCollisionEnter may call
 * Crush. OnGround reads the flags of the last probe, so a block seen to have landed does no harm.
 * Crush switches collision for two whole layers, so it affects other blocks on that layer too.
 */
#include "world/FBlock.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "world/Trap.h"

using namespace engine;

namespace {
bool Down(Vec3 from, float dx, int mask) {
  Vec2 a{from.x + dx, from.y};
  return Physics::Linecast(a, {a.x, a.y - FBlock::PROBE_LENGTH}, mask).has_value();
}
void Apart(bool apart) {
  Physics::IgnoreLayerCollision(TamsoPlayerController::LAYER_HERO, FBlock::LAYER_BLOCK, apart);
}
}  // namespace

void FBlock::Start() {
  Apart(false);
  if (!mpc) mpc = Trap::Hero();
}

void FBlock::Update() {
  if (Trap::HeroDistanceX(transform()) >= NEAR_HERO) return;
  // Nothing here turns the body back, so a released block keeps falling even if the hero walks
  // away.
  if (RigidBody* b = GetComponent<RigidBody>()) b->bodyType = BodyType::Dynamic;
}

void FBlock::FixedUpdate() {
  if (!mpc) mpc = Trap::Hero();
  TamsoPlayerController* hero = mpc.get();
  const Vec3 p = transform()->position();
  if (Trap::HeroDistanceX(transform()) < NEAR_HERO) {
    isMid = Down(p, 0, lmPlayer);
    isMidR = Down(p, 0.3f, lmPlayer);
    isR = Down(p, 0.5f, lmPlayer);
    isMidL = Down(p, -0.3f, lmPlayer);
    isL = Down(p, -0.5f, lmPlayer);
    check1 = Down(p, 0, lmGround);
    check2 = Down(p, -0.5f, lmGround);
    check3 = Down(p, 0.5f, lmGround);
    bool onHero = isMid || isMidR || isR || isMidL || isL;
    if (onHero && !OnGround() && hero && !hero->IsDead()) Crush();
  }
  // A block at x 20 goes inactive once the hero is past x 28; in a secret area only when
  // typeUnderMap is 3.
  if (hero && hero->transform()->position().x - p.x > BEHIND_HERO &&
      (!GameData::inSecretMap || GameData::typeUnderMap == 3))
    gameObject()->SetActive(false);
}

void FBlock::OnCollisionEnter(const Collision& c) {
  if (!c.gameObject || c.gameObject->tag != Tags::PLAYER || OnGround()) return;
  if (c.rigidbody && c.rigidbody->velocity().y == 0) Crush();
}

void FBlock::Crush() {
  TamsoPlayerController* hero = mpc ? mpc.get() : Trap::Hero();
  if (!hero || hero->IsDead()) return;
  if (GameData::playerHasSheild) {
    Apart(true);
    return;
  }
  if (hero->immotal) return;
  if (GameData::playerCanShoot || GameData::playerHasMush) {
    Apart(true);
    // Set along with the power loss: the next probe that calls Crush stops at the immotal check
    // instead of going on to Die.
    hero->immotal = true;
    if (FunctionItem* item = hero->item.get()) item->SetPlayerNormal();
    else GameData::playerHasMush = GameData::playerCanShoot = false;
    hero->JumpEnemy();
    return;
  }
  Apart(false);
  if (PlayerDie* die = hero->playerDie.get()) die->Die("crusher");
}

/*
 * Decides what a hero bullet does to the things it touches and how the bullet itself ends. Solid
 * contacts arrive in OnCollisionEnter and trigger contacts in OnTriggerEnter; both send living
 * enemies to HitEnemy, unless isBulletBack is set, and the `solid` flag changes the outcome there.
 * Explore ends the bullet and uses `pause` as a latch, which OnEnable releases when the bullet is
 * used again.
 */
#include "player/Bullet.h"

#include <string>

#include "core/EventDispatcher.h"
#include "core/Layers.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "enemies/Bird.h"
#include "enemies/BossBase.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBase.h"
#include "enemies/Snail.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "world/BonusBlock.h"

using namespace engine;

namespace {
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
void KillSound() {
  if (SoundBase* s = SoundBase::Instance) s->PlaySoundEffect(s->killed_by_bullet);
}

void CircleOff(GameObject* g) {
  if (auto* c = g->GetComponent<CircleCollider>()) c->SetEnabled(false);
}

// A tile-map enemy hit by a hero bullet: birds die (the spider takes a hit),
// the rest are knocked off; a turtle only when a solid bullet hits it.
void HitEnemy(Enemy* e, bool solid) {
  GameObject* g = e->gameObject();
  CircleOff(g);
  if (Bird* bird = g->GetComponent<Bird>()) {
    if (bird->isSpider) {
      bird->SpiderHurt();
    } else {
      e->Die();
      // Only a trigger hit raises the dead bird's gravity scale to 3; after a solid hit it stays
      // as Die left it.
      if (!solid)
        if (auto* rb = g->GetComponent<RigidBody>()) rb->gravityScale = 3;
    }
    return;
  }
  if (solid || !e->isTurtle) e->Die2();
  if (!solid && g->GetComponent<Snail>()) e->Die2();
}
}  // namespace

void Bullet::OnEnable() { pause = false; }

void Bullet::Explore() {
  // Callers need no test of their own: the boomerang ignores the call, and a bullet already
  // exploding does not start a second countdown.
  if (id == BOOMERANG_ID || pause) return;
  if (auto* a = GetComponent<Animator>()) a->Play("Explosive_Bullet");
  pause = true;
  // With its colliders off the bullet cannot hit anything else during the EXPLODE_TIME it remains
  // visible.
  for (BoxCollider* c : GetComponents<BoxCollider>()) c->SetEnabled(false);
  for (CircleCollider* c : GetComponents<CircleCollider>()) c->SetEnabled(false);
  // The delayed call holds a Ref and tests it, since the bullet may be destroyed before the time
  // is up.
  Ref<GameObject> self(gameObject());
  Invoke([self] { if (self) self->SetActive(false); }, EXPLODE_TIME);
}

void Bullet::OnCollisionEnter(const Collision& c) {
  if (!c.gameObject) return;
  const std::string& tag = c.gameObject->tag;
  if (tag == Tags::CAMERA_BORDER) gameObject()->SetActive(false);
  if (Enemy* e = c.gameObject->GetComponent<Enemy>(); e && !e->IsDead()) {
    KillSound();
    if (e->isBulletBack) {
      Explore();
    } else {
      if (auto* a = GetComponent<Animator>()) a->Play("Explosive_Bullet");
      HitEnemy(e, true);
    }
  }
  if (tag == Tags::SEA_BOMB) Explore();
  if (tag == Tags::BOSS || tag == Tags::BOSS_STONE) {
    KillSound();
    Explore();
    EventDispatcher::Instance()->PostEvent(EventID::HurtBoss, {});
  }
  if (tag == Tags::TRUNK) {
    KillSound();
    Explore();
  }
}

void Bullet::OnTriggerEnter(Collider* other) {
  if (!other) return;
  const std::string& tag = other->gameObject()->tag;
  if (tag == Tags::CAMERA_BORDER && id != BOOMERANG_ID) gameObject()->SetActive(false);
  if (Has(tag, "Block") || Has(tag, "TiledPhysic") || Has(tag, "fblock")) Explore();
  if (tag == "water") Explore();
  if (tag == Tags::ENEMY) {
    Explore();
    KillSound();
    if (Enemy* e = other->gameObject()->GetComponent<Enemy>(); e && !e->IsDead()) {
      // Such an enemy takes no harm, and the bullet vanishes at once instead of showing its
      // explosion.
      if (e->isBulletBack) gameObject()->SetActive(false);
      else HitEnemy(e, false);
    }
  }
  if (auto* foe = other->gameObject()->GetComponent<EnemyBase>(); foe && !foe->dieEnemy) {
    KillSound();
    foe->Hurt();
    Explore();
    gameObject()->layer = Layers::FOE;
  }
  // Direct damage to the boss stops once the hero is in the DIE state; the HurtBoss event below is
  // posted regardless.
  if (tag == Tags::BOSS && TamsoPlayerController::Instance &&
      TamsoPlayerController::Instance->playerState != TamsoPlayerController::DIE) {
    if (auto* boss = other->gameObject()->GetComponent<BossBase>()) boss->Hurt();
  }
  if (tag == Tags::BOSS || tag == Tags::BOSS_STONE) {
    KillSound();
    Explore();
    EventDispatcher::Instance()->PostEvent(EventID::HurtBoss, {});
  }
}

void BulletBomb::OnEnable() {
  // Explore switched these off, so a reused bullet would otherwise pass through everything.
  for (BoxCollider* c : GetComponents<BoxCollider>()) c->SetEnabled(true);
  for (CircleCollider* c : GetComponents<CircleCollider>()) c->SetEnabled(true);
  pause = false;
}

void BulletBomb::FixedUpdate() {
  Vec3 p = transform()->position();
  // Looks for ground from the bullet's centre down to `heigh` below it, 0.3 units by default.
  auto hitDown = Physics::Linecast({p.x, p.y}, {p.x, p.y - heigh}, lmMap);
  if (!hitDown || pause || !hitDown->gameObject) return;
  if (hitDown->gameObject->GetComponent<BonusBlock>()) return;
  // Hops only when not rising; otherwise the impulse would be added again on each physics step
  // while the ground is still in reach. With the defaults and dirSign -1 the impulse is (-1.5, 2).
  if (RigidBody* rb = GetComponent<RigidBody>())
    if (rb->velocity().y <= 0) rb->AddForce({force * dirSign, hopHeight}, ForceMode::Impulse);
}

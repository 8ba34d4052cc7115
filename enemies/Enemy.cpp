/*
 * Moves the enemies, lets them hurt the hero and carries out their deaths. Each physics step first
 * checks the distance to the hero: far behind him an enemy may be switched off, out of range it
 * sleeps. An awake frog has its own step; the others test contact with the hero, then probe the
 * ground and walk, slide as a shell or fall. turboBoots holds the shell's stage and, once it
 * leaves NORMAL, sends the enemy to ShellStep. Die and Die2 share enemyState as their guard, and
 * CreditKill keeps the quest credit to one per enemy.
 */
#include "enemies/Enemy.h"

#include <cmath>
#include <string>

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "enemies/Bird.h"
#include "enemies/KillBookkeeping.h"
#include "enemies/ZoneRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;
using K = Enemy::ENEMY_TYPE;
using S = Enemy::ENEMY_STATE;
using T = Enemy::TURBOR_BOOTS;

namespace {

bool NameHas(const GameObject& g, const char* part) { return g.name.find(part) != std::string::npos; }

// Awake keeps the result in box, which goes on naming the same collider after its isTrigger
// changes. Null when there is no solid box, so users of box check it.
BoxCollider* SolidBox(const GameObject& g) {
  for (BoxCollider* b : g.GetComponents<BoxCollider>())
    if (!b->isTrigger) return b;
  return nullptr;
}

GameObject* FirstChild(const GameObject& g) {
  return g.transform()->childCount() > 0 ? g.transform()->GetChild(0)->gameObject() : nullptr;
}

Vec2 XY(const Vec3& v) { return {v.x, v.y}; }

// The frog's probes and hop.
constexpr float FROG_GROUND_DEPTH = 1.2f, FROG_FEET = 0.45f;
constexpr float FROG_ENEMY_FROM = 0.3f, FROG_ENEMY_TO = 1.5f, FROG_ENEMY_DROP = 0.2f;
constexpr float FROG_HOP_MIN = 1.5f, FROG_HOP_MAX = 2;
constexpr Vec2 FROG_HOP{2.5f, 3};
constexpr float FROG_HEAVY = 10;

// The probes' reach.
constexpr float AHEAD = 0.4f, DOWN = 0.5f, FEET = 0.35f;
// Farther than this from the hero, the front probe cannot reach him and is
// not cast (a hundred awake enemies cast a lot).
constexpr float HERO_NEAR = 2;

// Looked up on the first call rather than during static initialisation, then reused by every
// probe.
int MapMask() {
  static const int mask = Layers::MaskOf("Map");
  return mask;
}
int MapOrPlatformMask() {
  static const int mask = Layers::MaskOf("Map") | Layers::MaskOf("Platform");
  return mask;
}

}  // namespace

// --- wake-up and start ---------------------------------------------------------

void Enemy::Awake() {
  flip = 1;
  anim = GetComponent<Animator>();
  if (Animator* a = anim.get()) a->SetEnabled(false);  // frozen until the hero comes near
  enemyState = S::RUNNING;
  box = SolidBox(*gameObject());
  if (enemyType == K::JUMP) groundCheck = transform()->Find("Foot");
  // WalkerStep moves by this copy, so changing speed after Awake does not change the walking pace.
  fishSpeed_ = enemyType == K::SWIM ? Random::Range(0.4f, 1.1f) : speed;
  rig = GetComponent<RigidBody>();
  groundCheck1 = transform()->Find("groundCheck");
  trCheckMoveBack = transform()->Find("checkMoveBack");
}

void Enemy::Start() {
  hero = TamsoPlayerController::Instance;
  envEnemy = ZoneRule::IsSecretAreaObject(transform()->position().x);
}

// --- facing --------------------------------------------------------------------

float Enemy::Facing() const { return transform()->localScale().x < 0 ? -1.0f : 1.0f; }

// Scale x becomes exactly f * x, so any other width set on the object is lost. Positive faces and
// moves left, negative right.
void Enemy::Flip(int f, int x) {
  if (NameHas(*gameObject(), "vbird")) return;
  flip = float(f * x);
  Vec3 s = transform()->localScale();
  s.x = flip;
  transform()->SetLocalScale(s);
}

// Two calls in one step cancel out, which WalkerStep relies on when both sides are blocked.
void Enemy::EnemyTurnBack() {
  flip = -flip;
  Flip(int(flip), 1);
}

// Turns away from the given transform: with this enemy at x 3 and the other at 5, flip becomes 1
// and it heads left.
void Enemy::CheckTurnBack(Transform* trPlayer, Transform*) {
  if (!trPlayer) return;
  Flip(trPlayer->position().x > transform()->position().x ? 1 : -1, 1);
}

// Leaves flip alone. FrogStep takes its direction from Facing(), which reads the scale.
void Enemy::FrogFlip(int f) {
  Vec3 s = transform()->localScale();
  s.x = float(f);
  transform()->SetLocalScale(s);
}

bool Enemy::Probe(Vec2 from, Vec2 to, int mask) const { return Physics::Linecast(from, to, mask).has_value(); }

// Casts from the centre to the "groundCheck" point. Callers take a hit as something blocking the
// way and turn around; a missing point counts as nothing there.
bool Enemy::isGround() const {
  Transform* g = groundCheck1.get();
  if (!g) return false;
  Vec2 from = XY(transform()->position()), to = XY(g->position());
  return Probe(from, to, MapOrPlatformMask());
}

// True means there is ground ahead, false a ledge. The result also stays in isMoveBack, so the
// cast has to come before that field is read. An enemy without the point reads as standing at a
// ledge every time.
bool Enemy::CastMoveBack() {
  Transform* t = trCheckMoveBack.get();
  isMoveBack = t && Probe(XY(transform()->position()), XY(t->position()), MapMask());
  return isMoveBack;
}

bool Enemy::FeetOnGround() const { return feetHit_; }

void Enemy::SafeRemove() { gameObject()->SetActive(false); }

// --- the physics step ------------------------------------------------------------

void Enemy::FixedUpdate() {
  if (GameController::Instance && GameController::Instance->isBossDie) return;
  Step();
  // Step may already have switched the object off, hence the activeSelf test.
  if (gameObject()->activeSelf() && transform()->position().y <= BOTTOM_Y) gameObject()->SetActive(false);
}

void Enemy::Step() {
  TamsoPlayerController* h = hero.get();
  if (!h) {
    h = TamsoPlayerController::Instance;
    hero = h;
  }
  const Vec3 p = transform()->position();
  if (h) {
    const float heroX = h->transform()->position().x;
    // The difference is signed: only enemies left behind on the hero's left are culled, never
    // those still ahead on his right.
    if (heroX - p.x > CULL_DISTANCE && ZoneRule::MayCull(envEnemy)) {
      gameObject()->SetActive(false);
      return;
    }
  }
  // Sleeping and dead enemies stop here. A dead one loses its sideways speed each step but keeps
  // its vertical speed, so it can go on falling.
  if (!h || std::fabs(p.x - h->transform()->position().x) > WAKE_DISTANCE || enemyState != S::RUNNING) {
    if (IsDead())
      if (RigidBody* b = rig.get()) b->SetVelocity({0, b->velocity().y});
    return;
  }
  if (h->playerState == TamsoPlayerController::DIE) return;
  if (Animator* a = anim.get()) a->SetEnabled(true);

  RigidBody* b = rig.get();
  // A walker falling this fast is killed in mid-air; a sliding shell is exempt and survives the
  // drop.
  if (enemyType == K::WALK && turboBoots != T::ACTIVE && b && b->velocity().y <= FALL_SPEED) Die2();
  if (enemyType == K::FROG) {
    if (totalHit >= 1) FrogStep();
    return;
  }
  if (turboBoots != T::NORMAL) isCheckDistance_ = false;
  if (IsDead()) return;

  const float s = Facing();
  const Vec2 at{p.x, p.y};
  RigidBody* heroBody = h->body();
  const Vec3 hp = h->transform()->position();
  const bool heroNear = std::fabs(hp.x - p.x) <= HERO_NEAR && std::fabs(hp.y - p.y) <= HERO_NEAR;
  // Only the front counts: at x 10 facing left the probe ends at 9.6. The hero's vertical speed
  // must be exactly 0, so a jumping or falling hero is not hurt here, and neither is one touching
  // a shell in BOOTS.
  if (heroNear && Probe(at, {p.x - AHEAD * s, p.y}, lmPlayer) &&
      (turboBoots == T::NORMAL || turboBoots == T::ACTIVE) && heroBody && heroBody->velocity().y == 0 && !h->immotal &&
      enemyState == S::RUNNING)
    ContactHero(h);
  // ContactHero may just have killed this enemy through the shield, so death is tested again
  // before moving.
  if (isFlyingFish || IsDead()) return;

  // One cast down serves the down probe (0.5) and the feet probe (0.35).
  const auto downHit = Physics::Linecast(at, {p.x, p.y - DOWN}, lmMap);
  // Ground 0.4 below gives down but not feetHit_: the enemy still gets its walker step, which then
  // treats it as airborne.
  const bool down = downHit.has_value();
  feetHit_ = down && downHit->distance <= FEET;
  // The probe ahead is read by shelled walkers only.
  const bool ahead = haveBoots == HAVE_BOOTS::YES && Probe(at, {p.x - AHEAD * s, p.y}, lmMap);
  if (down || enemyType == K::FLY || enemyType == K::SWIM || enemyType == K::JUMP) {
    if (isCheckDistance_) WalkerStep(ahead);
    else ShellStep(ahead);
  } else if (enemyType == K::BOSS || enemyType == K::WALK) {
    FallingStep();
  }
}

void Enemy::WalkerStep(bool aheadHit) {
  const Vec3 p = transform()->position();
  GameController* gc = GameController::Instance;
  Transform* gPlayer = gc ? gc->gPlayer.get() : nullptr;
  if (!gPlayer && hero) gPlayer = hero->transform();
  if (!gPlayer || std::fabs(p.x - gPlayer->position().x) > WAKE_DISTANCE) return;
  if (!FeetOnGround()) {
    ToLayer(LAYER_AIR);
    return;
  }
  ToLayer(LAYER_GROUND);
  if (enemyType != K::WALK) return;

  if (haveBoots == HAVE_BOOTS::YES && aheadHit) EnemyTurnBack();
  // At a ledge on the left, flip goes from 1 to -1 and the probe points swing to the right. If
  // there is ground and no wall on that side, the second check below leaves the new direction
  // alone.
  if (armorType != ARMOR_TYPE::NO) {
    CastMoveBack();
    if (isGround() || !isMoveBack) EnemyTurnBack();
  }
  if (bossType != BOSS_TYPE::MOVE) return;
  // The probe points turned with any turn above: blocked both ways turns back.
  // No ground ahead turns it without looking for a wall.
  if (!CastMoveBack() || isGround()) EnemyTurnBack();
  // canMove false, or an unarmoured shell in BOOTS, gets no new velocity here.
  if (enemyState == S::RUNNING && canMove) {
    if (turboBoots == T::BOOTS && armorType == ARMOR_TYPE::NO) return;
    // The feet are known to be on the ground at this point, so vertical speed can be set to 0.
    if (RigidBody* b = rig.get()) b->SetVelocity({flip < 0 ? fishSpeed_ : -fishSpeed_, 0});
  }
  if (p.y > curPos.y && !IsDead() && enemyState != S::HAS_SHOOT && turboBoots == T::NORMAL &&
      enemyType != K::SWIM)
    Die2();
}

void Enemy::ShellStep(bool aheadHit) {
  if (haveBoots == HAVE_BOOTS::YES && aheadHit) EnemyTurnBack();
  if (armorType != ARMOR_TYPE::NO) {
    CastMoveBack();
    // A sliding shell ignores ledges and turns only at what isGround() finds, so it runs off an
    // edge. Its vertical speed is kept below for the same reason.
    if (isGround() || (!isMoveBack && turboBoots != T::ACTIVE)) EnemyTurnBack();
  }
  // A kicked shell slides the way it faces until it stops again.
  if (turboBoots == T::ACTIVE)
    if (RigidBody* b = rig.get()) b->SetVelocity({flip < 0 ? SHELL_SPEED : -SHELL_SPEED, b->velocity().y});
}

void Enemy::FallingStep() {
  if (transform()->position().y <= BOTTOM_Y) KillBookkeeping::Fade(*gameObject(), 0.5f);
  if (!CastMoveBack() && FeetOnGround()) EnemyTurnBack();
}

void Enemy::FrogStep() {
  const Vec3 p = transform()->position();
  const float s = Facing();
  RigidBody* b = rig.get();
  TamsoPlayerController* h = hero.get();
  if (!b || !h) return;
  const float heroX = h->transform()->position().x;
  // A frog at x 4 facing left looks down at x 3, to 1.2 below its own height, so it checks for
  // ground one unit ahead before hopping.
  const bool groundAhead = Probe({p.x - s, p.y}, {p.x - s, p.y - FROG_GROUND_DEPTH}, lmMap);
  const bool feet = Probe({p.x, p.y}, {p.x, p.y - FROG_FEET}, lmMap);
  auto faceHero = [&] { FrogFlip(p.x > heroX ? 1 : -1); };
  if (groundAhead) {
    // Undoes the heavy gravity that a blocked step or a step without ground ahead may have left,
    // or the next hop would be held down.
    b->gravityScale = 1;
    if (b->bodyType == BodyType::Kinematic) b->bodyType = BodyType::Dynamic;
    if (!(std::fabs(p.x - heroX) > WAKE_DISTANCE || !feet || gameObject()->layer == KillBookkeeping::DEAD_LAYER)) {
      const bool wall = Probe({p.x, p.y}, {p.x - AHEAD * s, p.y}, lmMap);
      const bool enemyAhead = Probe({p.x - FROG_ENEMY_FROM * s, p.y - FROG_ENEMY_DROP},
                                    {p.x - FROG_ENEMY_TO * s, p.y - FROG_ENEMY_DROP}, lmEnemy);
      if (enemyAhead || wall) {
        b->gravityScale = FROG_HEAVY;
      } else {
        timeToJump += Time::deltaTime;
        // The limit is drawn again each step, so hops tend to come early in the range: at 1.6 s
        // about one draw in five already passes. The timer stands still while the way is blocked
        // or the feet are off the ground.
        if (timeToJump >= Random::Range(FROG_HOP_MIN, FROG_HOP_MAX)) {
          b->AddForce({p.x > heroX ? -FROG_HOP.x : FROG_HOP.x, FROG_HOP.y}, ForceMode::Impulse);
          timeToJump = 0;
        }
      }
      faceHero();
    }
  } else {
    b->SetVelocity({0, 0});
    b->gravityScale = FROG_HEAVY;
    if (feet) faceHero();
  }
  if (Animator* a = anim.get()) a->SetBool("jump", !feet);
}

// The first child moves along with its parent, and its circle is made solid on every call, even
// when the layers already match.
void Enemy::ToLayer(int layer) {
  if (gameObject()->layer != layer) gameObject()->layer = layer;
  if (GameObject* inner = FirstChild(*gameObject())) {
    if (inner->layer != layer) inner->layer = layer;
    if (CircleCollider* c = inner->GetComponent<CircleCollider>()) c->isTrigger = false;
  }
}

// --- the hero ---------------------------------------------------------------------

void Enemy::ContactHero(TamsoPlayerController* h) {
  if (!h) return;
  // The shield comes first: the enemy dies and the hero keeps his powers.
  if (GameData::playerHasSheild) {
    Die2();
    return;
  }
  // A hero off the ground is spared, except by an enemy with "turtle" in its name.
  if (!h->grounded && !NameHas(*gameObject(), "turtle")) return;
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    // A powered hero loses his powers instead of his life. immotal also keeps Step from reporting
    // the same contact on the next physics step, which would kill him now that the powers are
    // gone.
    h->immotal = true;
    GameData::playerHasMush = GameData::playerCanShoot = false;
    if (FunctionItem* item = h->item.get()) item->SetPlayerNormal();
  } else if (PlayerDie* die = h->playerDie.get()) {
    die->Die();
  }
}

// --- kills --------------------------------------------------------------------------

void Enemy::PlayDie() {
  if (Animator* a = anim.get()) {
    a->SetEnabled(true);
    a->Play("die");
  }
}

void Enemy::Die() {
  if (enemyState == S::DIE) return;
  enemyState = S::DIE;
  KillBookkeeping::PlaySound();
  GameObject& g = *gameObject();
  Bird* bird = GetComponent<Bird>();
  const bool arenaSpider = bird && bird->isSpider;
  RigidBody* b = rig.get();
  if (!arenaSpider) g.layer = KillBookkeeping::DEAD_LAYER;
  if (bird && !arenaSpider && b) b->gravityScale = 3;
  for (Transform* ch : transform()->children()) ch->gameObject()->layer = KillBookkeeping::DEAD_LAYER;
  if (b) {
    b->constraints = RigidbodyConstraints::FreezePositionX;  // rotation is free again, as it always was
    // Turning kinematic stops a plain walker where it was hit. Shelled enemies, flyers and frogs
    // stay under physics because they still have to move or fall.
    if (haveBoots == HAVE_BOOTS::NO && enemyType != K::FLY && enemyType != K::FROG) b->bodyType = BodyType::Kinematic;
  }
  --totalHit;
  if (!bird) PlayDie();
  else if (!arenaSpider) bird->SpiderDie();  // its own guard, not this state, keeps it to once
  GameObject* inner = FirstChild(g);
  if (enemyType == K::FROG) {
    g.layer = KillBookkeeping::DEAD_LAYER;
    if (BoxCollider* bc = box.get()) bc->isTrigger = false;
    if (inner)
      if (CircleCollider* c = inner->GetComponent<CircleCollider>()) c->SetEnabled(false);
    KillBookkeeping::ToDeadLayer(g, true);
  } else if (turboBoots == T::NORMAL && b) {
    b->gravityScale = 0;
  }
  if (enemyType == K::FLY) {
    if (!arenaSpider) {
      if (bird) bird->SetEnabled(false);
      if (BoxCollider* bc = box.get()) bc->SetEnabled(false);
      if (b) b->gravityScale = 15;
    }
    // The last write to gravity counts: an ordinary flyer ends at 0.5, or at 5 if it has hits left
    // and a child and is not named "spider".
    if (b) b->gravityScale = 0.5f;
    if (inner && totalHit > 0) {
      if (NameHas(g, "spider")) {
        --totalHit;
        inner->SetActive(false);
      } else {
        if (BoxCollider* ib = inner->GetComponent<BoxCollider>()) ib->isTrigger = true;
        if (bird) bird->SetEnabled(false);
        if (b) {
          b->constraints = RigidbodyConstraints::FreezePositionX;
          b->gravityScale = 5;
        }
      }
    }
    // SpiderHurt takes a hit of its own and sets gravity last. A spider with a child and 3 hits
    // goes to 2 above, to 1 in the name branch and to 0 there, which runs SpiderDie.
    if (arenaSpider) {
      if (inner) inner->SetActive(false);
      bird->SpiderHurt();
    }
  }
  KillBookkeeping::Fade(g, 0.5f);
  CreditKill();
}

// Die, Die2 and Bird::SpiderDie all end here, and one death can pass through two of them.
void Enemy::CreditKill() {
  if (credited_) return;
  credited_ = true;
  KillBookkeeping::CreditQuest(*gameObject());
}

// Kills outright, whatever totalHit says, and turns most enemies upside down to drop out of the
// level. Unlike Die it adds the score itself.
void Enemy::Die2() {
  if (enemyState == S::DIE) return;
  enemyState = S::DIE;
  KillBookkeeping::PlaySound();
  GameObject& g = *gameObject();
  RigidBody* b = rig.get();
  Bird* bird = GetComponent<Bird>();
  if (enemyType == K::FLY) {
    PlayDie();
    if (!(bird && bird->isSpider)) g.layer = KillBookkeeping::DEAD_LAYER;
    transform()->SetLocalEulerAngles({0, 0, 180});
    // As a trigger the box no longer rests on the ground, so the body falls through it.
    if (BoxCollider* bc = box.get()) bc->isTrigger = true;
    if (b) {
      b->constraints = RigidbodyConstraints::None;
      b->constraints = RigidbodyConstraints::FreezePositionX;
      b->mass = 0.1f;
      b->gravityScale = 5;
    }
  } else if (enemyType == K::FROG) {
    g.layer = KillBookkeeping::DEAD_LAYER;
    if (GameObject* inner = FirstChild(g))
      if (CircleCollider* c = inner->GetComponent<CircleCollider>()) c->SetEnabled(false);
    KillBookkeeping::ToDeadLayer(g, true);
  } else {
    if (armorType == ARMOR_TYPE::HAVE) PlayDie();
    if (BoxCollider* bc = box.get()) bc->SetEnabled(false);
    for (Transform* ch : transform()->children()) ch->gameObject()->SetActive(false);
    if (CircleCollider* c = GetComponent<CircleCollider>()) c->SetEnabled(false);
    transform()->SetLocalEulerAngles({0, 0, 180});
    if (b) {
      // A small push up before the fall; swimmers just sink.
      if (enemyType != K::SWIM) b->AddForce({0, 10});
      b->constraints = RigidbodyConstraints::FreezeRotation;
      b->gravityScale = 1.5f;
    }
    // Falling out of the level it touches nothing: its trigger goes quiet too.
    KillBookkeeping::ToDeadLayer(g, false);
  }
  KillBookkeeping::Fade(g, 5.2f);
  KillBookkeeping::AddScore();
  CreditKill();
}

// The shell slides the way it already faces, so the direction must be set before the call.
void Enemy::TurboMove() {
  if (RigidBody* b = rig.get()) b->gravityScale = KICKED_GRAVITY;
  turboBoots = T::ACTIVE;
}

// --- contacts ------------------------------------------------------------------------

void Enemy::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject* og = other->gameObject();
  Enemy* them = og->GetComponent<Enemy>();
  if (og->CompareTag(Tags::ENEMY) && them && them != this) {
    // A shell in BOOTS is in neither group: walkers do not turn at it and it kills nobody.
    const bool walking = turboBoots == T::NORMAL || turboBoots == T::DEACTIVE;
    const bool theyWalk = them->turboBoots == T::NORMAL || them->turboBoots == T::DEACTIVE;
    if (walking && theyWalk) {
      CheckTurnBack(them->transform());
    } else if (turboBoots == T::ACTIVE && !IsDead()) {
      // Two sliding shells destroy each other; against anything else only the other enemy dies.
      if (them->turboBoots == T::ACTIVE) Die2();
      them->Die2();
    }
  }
}

// isJumpUp is cleared at once, so one jump counts as one hit. With totalHit 2 the first exit
// leaves 1 and sets BOOTS; the second leaves 0, turns the shell away from the player and sets it
// sliding.
void Enemy::OnTriggerExit(Collider*) {
  if (!isJumpUp) return;
  isJumpUp = false;
  --totalHit;
  PlayDie();
  if (totalHit > 0 && turboBoots != T::ACTIVE) {
    KillBookkeeping::AddScore();
    turboBoots = T::BOOTS;
  } else if (totalHit <= 0 && turboBoots == T::BOOTS) {
    GameController* gc = GameController::Instance;
    if (gc && gc->gPlayer) CheckTurnBack(gc->gPlayer.get());
    turboBoots = T::ACTIVE;
  }
}

void Enemy::OnCollisionEnter(const Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag(Tags::ENEMY)) return;
  if (NameHas(*gameObject(), "worm") && NameHas(*c.gameObject, "worm")) CheckTurnBack(c.gameObject->transform());
}

void Enemy::OnCollisionExit(const Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag(Tags::ENEMY)) return;
  // Both boxes are made solid again once the two enemies part.
  if (BoxCollider* bc = box.get()) bc->isTrigger = false;
  if (BoxCollider* ob = c.gameObject->GetComponent<BoxCollider>()) ob->isTrigger = false;
}

#pragma once
// The tile-map enemy: walkers, shelled walkers, flyers, swimmers, jumpers and
// frogs. It stands frozen until the hero comes within WAKE_DISTANCE in x,
// then runs on the physics step by itself: culling behind the hero, walking
// and turning at the probes, falling, the frog's hops and the switch between
// the ground layer (12) and the airborne layer (25). Kills, knock-offs,
// shells and the contact rule with the hero are here too.
//
// Facing: at horizontal scale +1 the enemy faces left and its probes ahead
// run toward -x; `flip` follows the scale.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class BoxCollider;
class RigidBody;
class Transform;
}  // namespace engine
class TamsoPlayerController;

class Enemy : public engine::Behaviour {
 public:
  enum class ENEMY_TYPE { BOSS = 0, FLY = 1, WALK = 2, SWIM = 3, JUMP = 4, FROG = 5 };
  enum class ENEMY_STATE { RUNNING = 0, DIE = 1, NORMAL = 2, DIE2 = 3, HAS_SHOOT = 4, JUMPPING = 5 };
  // The shell: walking without one, at rest, sliding, stopped again.
  enum class TURBOR_BOOTS { NORMAL = 0, BOOTS = 1, ACTIVE = 2, DEACTIVE = 3 };
  enum class ARMOR_TYPE { NO = 0, HAVE = 1, DANGER = 2 };
  enum class HAVE_BOOTS { NO = 0, YES = 1 };
  // A walker's sub-kind: only MOVE walkers are driven.
  enum class BOSS_TYPE { MOVE = 0, FLY = 1, STAND = 2 };

  static constexpr float WAKE_DISTANCE = 10;
  static constexpr float CULL_DISTANCE = 8;
  static constexpr float BOTTOM_Y = -9;
  static constexpr float FALL_SPEED = -1.5f;  // a walker falling this fast is knocked off
  static constexpr int LAYER_GROUND = 12;
  static constexpr int LAYER_AIR = 25;
  static constexpr float SHELL_SPEED = 6;     // a kicked shell's slide, units per second
  static constexpr float KICKED_GRAVITY = 5;

  bool isTurtle = false;
  HAVE_BOOTS haveBoots = HAVE_BOOTS::NO;
  ENEMY_TYPE enemyType = ENEMY_TYPE::WALK;
  TURBOR_BOOTS turboBoots = TURBOR_BOOTS::NORMAL;
  ENEMY_STATE enemyState = ENEMY_STATE::RUNNING;
  BOSS_TYPE bossType = BOSS_TYPE::MOVE;
  ARMOR_TYPE armorType = ARMOR_TYPE::NO;
  float speed = 0.7f;
  int totalHit = 1;
  float flip = 1;  // 1 faces left, -1 faces right
  engine::Ref<engine::Animator> anim;
  bool canMove = true;
  engine::Ref<engine::RigidBody> rig;
  bool isBulletBack = false;
  bool isFlyingFish = false;
  int lmEnemy = 0, lmPlayer = 0, lmMap = 0, lmFishTurnBack = 0;
  bool envEnemy = false;  // belongs to the secret area
  bool isJumpUp = false;  // set by the hero's foot stomp, cleared by its shell step

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

  // Facing: flip and the horizontal scale become flip * x (never for "vbird").
  void Flip(int flip, int x);
  void EnemyTurnBack();
  // Faces away from trPlayer; trTarget is not used.
  void CheckTurnBack(engine::Transform* trPlayer, engine::Transform* trTarget = nullptr);
  void FrogFlip(int flip);
  // A wall (or platform) between the enemy and its "groundCheck" point.
  bool isGround() const;
  void SafeRemove();

  // Kill by a stomp or a bullet; the caller gives the stomp's score.
  void Die();
  // Knock-off: flips over and falls out of the level, +100.
  void Die2();
  // A kicked shell starts sliding.
  void TurboMove();
  // The quest credit of this enemy's death, once whoever asks.
  void CreditKill();
  bool IsDead() const { return enemyState == ENEMY_STATE::DIE || enemyState == ENEMY_STATE::DIE2; }

  // The contact rule with the hero, run when the front probe touches him.
  void ContactHero(TamsoPlayerController* hero);

  float fishSpeed() const { return fishSpeed_; }
  bool isCheckDistance() const { return isCheckDistance_; }

 private:
  float Facing() const;  // the horizontal scale's sign
  void Step();
  void WalkerStep(bool aheadHit);
  void ShellStep(bool aheadHit);
  void FallingStep();
  void FrogStep();
  void ToLayer(int layer);
  bool CastMoveBack();
  bool FeetOnGround() const;
  void PlayDie();
  bool Probe(engine::Vec2 from, engine::Vec2 to, int mask) const;

  engine::Vec3 curPos;  // never assigned: its y is the ceiling of the ceiling test
  float fishSpeed_ = 0;
  engine::Ref<engine::Transform> groundCheck, groundCheck1, trCheckMoveBack;
  bool isMoveBack = false;
  bool isCheckDistance_ = true;
  engine::Ref<engine::BoxCollider> box;
  engine::Ref<TamsoPlayerController> hero;
  float timeToJump = 0;
  bool credited_ = false;
  bool feetHit_ = false;  // this step's feet probe
};

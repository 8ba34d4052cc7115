#pragma once
// The hero: run, jump with its hold time, swim, trampoline bounce, balloon
// flight, sit, facing and the ground probe, plus the shield and invincibility
// countdowns and the blink. The per-frame update step runs every frame.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Animator;
class BoxCollider;
class CircleCollider;
class RigidBody;
class SpriteRenderer;
}  // namespace engine
class CloundMap;
class Enemy;
class FunctionItem;
class MapHidden;
class PlayerDie;
class TestControllEditor;

class TamsoPlayerController : public engine::Behaviour {
 public:
  enum PlayerState { NORMAL = 0, MOVE_LEFT = 1, MOVE_RIGHT = 2, SIT_DOWN = 3, MOVE_TO_CASTE = 4, MOVE_DOWN = 5, DIE = 6 };

  // The hero of the level scene; set at creation, cleared when he goes.
  static inline TamsoPlayerController* Instance = nullptr;

  // The hero's layer and the layers his rules switch.
  static constexpr int LAYER_HERO = 8;
  static constexpr int LAYER_ENEMY = 12;
  static constexpr int LAYER_CAMERA_BORDER = 17;
  static constexpr int LAYER_ENEMY_SHOT = 26;
  static constexpr float SHIELD_TIME = 15;
  static constexpr float IMMORTAL_TIME = 2;
  static constexpr float BLINK_PERIOD = 0.2f;
  static constexpr float SWIM_GRAVITY = 0.3f;
  static constexpr float SWIM_STROKE = 2;
  static constexpr float FLY_END_Y = 0.7f;

  PlayerState playerState = NORMAL;
  PlayerState& state = playerState;  // the older name some callers use

  // Movement.
  float speed = 1.5f;
  float jumpForce = 10;
  float jumpTime = 0.35f;
  float jumpTrampoline_ = 14;
  float curGravity = 1;
  int lmPlatform = 0;  // layer mask of the ground probe
  bool grounded = false;
  bool isJump = false;
  bool isSit = false;
  bool isFly = false;
  bool isAutoMove = false, isMoveToCastle = false;
  bool isRight = true;
  engine::Vec3 vPos;
  std::string _strMinus;
  // The contact probes: what the stomp and head probes hit (the enemies, the
  // airborne enemies, the mid-size enemies and the bosses), their last hits,
  // and the foe trigger that touched the hero (grounded: the side probe's
  // foe; airborne: the head probe runs).
  int lmEnemy = (1 << 11) | (1 << 12) | (1 << 18) | (1 << 25);
  std::optional<engine::RaycastHit> hitEnemy1, hitEnemy2, hitEnemy3;
  std::optional<engine::RaycastHit> hitAH1, hitAH2, hitAH3, hitUP1;
  bool chekHitBoss = false;
  bool checkHitGrounded = false;
  bool checkHitUp = false;
  engine::Ref<engine::GameObject> gEnemyCollision;
  engine::Ref<engine::GameObject> footTrigger;  // the CheckGround child
  // Set by the flag pole.
  bool isCanEarnBonus = false;
  int scoreBonus = 0;
  // What the blocks release: the popped coin, the debris, the mushroom, the
  // fire-power item, the shield star and the diamond.
  engine::TemplateRef gCoin, brokenBlock, gMush, gBomb, gStar, gDiamond;

  // Shooting (TamsoShooting.cpp). Paid shots cost the remote "shoot_price".
  static constexpr int DEFAULT_SHOOT_PRICE = 30;
  static constexpr float SECOND_SHOT_DELAY = 0.15f;
  std::vector<engine::TemplateRef> objectToPool;  // bullet templates by skin
  int amountBullets = 4;
  std::vector<engine::Ref<engine::GameObject>> pooledBullets;
  engine::Ref<engine::Transform> ShootPos;
  bool isShootAgain = true;
  float wCheckShoot1 = 0.05f;
  float wCheckShootAgain = 0.05f;
  void SetPoolBullet();
  engine::GameObject* GetPooledObject();
  // The shot routine; paid shots charge each bullet as it flies.
  engine::Routine CheckShootAgain(bool paid);
  void Shoot();
  void ChangeShootStatus();
  static int ShootPrice();
  static bool X2BulletEnabled();

  // Protection.
  bool immotal = false;
  float timeImmotal = 0;
  bool isBlink = false;
  bool isHaveImmortal = false;
  float timeShieldCountDown = 0;

  // Scene references.
  engine::Ref<engine::GameObject> tamso, sulvo;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::SpriteRenderer> meshBodyPlayer, spriteHat;
  engine::Ref<engine::GameObject> ShieldImage;
  engine::Ref<engine::GameObject> ps_;  // the swim bubbles
  engine::Ref<engine::BoxCollider> _boxCollision;
  engine::Ref<engine::CircleCollider> circle2D;
  engine::PhysicsMaterial pmStayMotor, pmCurmaterial;
  engine::Ref<TestControllEditor> testControll;
  engine::Ref<MapHidden> hiddenMap;
  engine::Ref<CloundMap> cloundMap;
  engine::Ref<FunctionItem> item;
  engine::Ref<PlayerDie> playerDie;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // Controls.
  void MovePlayer(float dirX);
  void MrOnPointerDown();  // jump button pressed
  void MrOnPointerUp();    // jump button released
  void Sit_ButtonDown();
  void Sit_ButtonUp();
  void JumpTrampoline();
  void PlayerFly();
  void PlayerSit(bool isSitdown);
  void PlayerMoveLeft();
  void PlayerMoveRight();
  void ResetPlayerPos();
  void SetPlayer();
  // The stomp bounce (0, 6.5) and its stone variant (0, 7.5); nothing while
  // the shield is on. Foes call it after their own stomp checks.
  void JumpEnemy();
  void JumpEnemyStone();
  // A stomp's kill of a tile-map enemy: +100 and Die (Die2, which scores
  // itself, under the shield), once for the enemy.
  void StompKill(Enemy& enemy);

  // Queries.
  bool isGrounded() const { return grounded; }
  bool InUnderWaterMap() const;
  bool isAnimNormal() const;
  bool IsDead() const { return playerState == DIE; }
  float jumpTimeLeft() const { return jumpTimeCounter; }

  // The ground probe: three line casts down from the hero.
  bool CheckGrounded() const;

  // The two countdowns of the update step.
  void DeActiveShield();
  void DeActiveImmotalState(float time);
  // The shield on (shown, layer 8-26 off) or off at once (hidden, pair restored).
  void ActiveShield();
  void ShieldOff();

  // The contact probes: the stomp, the head bump and the side touch.
  void CheckHitDown();
  void CheckDownEnemy(engine::GameObject* gEnemy);
  void CheckHitUp();
  void CheckHitAhead();

  engine::RigidBody* body() const;

 private:
  void UpdateStep();
  void JumpAndSwimStep();
  void CheckWhereToFace(float dirX);
  void StartJump();
  void CallSwimAction();
  void SetAnimBool(const char* name, bool v);
  void SetAnimFloat(const char* name, float v);
  void ShowHud(bool left, bool right, bool on);
  int BodySortingOrder() const;
  engine::Routine CheckImmortalState();
  engine::Routine Blink(float period);
  void SetBodyShown(bool on);
  // A foe's touch on an unshielded hero: big or fire power shrinks him (and
  // makes him invincible), otherwise he dies with the log line.
  void HitByFoe(const char* log, bool clearShoot);
  void KickShell(Enemy& e);

  float jumpTimeCounter = 0;
  engine::Ref<engine::RigidBody> body_;
  engine::RoutineHandle blinkRoutine_;
  // The shell the hero just kicked, and when: it is no foe while it leaves him.
  engine::Ref<engine::GameObject> kickedShell_;
  double kickTime_ = -1;
};

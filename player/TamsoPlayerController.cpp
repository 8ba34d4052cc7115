/*
 * Turns button calls and a per-frame step into the hero's movement, and settles what a contact
 * with a foe does to both sides. Each frame refreshes the ground flag first, because the probes,
 * the jump and the animations read it, then runs the protection countdowns, the foe probes, flight
 * and the held jump. Trigger callbacks just record a touch for the update step to act on. Damage
 * goes through one helper that trades mushroom or fire power for a spell of invincibility, or else
 * kills. Power, shield and map flags live in GameData, while layer collisions are switched
 * globally and must be restored when a state ends.
 */
#include "player/TamsoPlayerController.h"

#include <initializer_list>

#include "core/CameraFollow.h"
#include "core/CloundMap.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/MapHidden.h"
#include "core/SceneSingleton.h"
#include "core/SoundBase.h"
#include "enemies/Bird.h"
#include "enemies/BossBase.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/UIGameController.h"
#include "player/EventLog.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TestControllEditor.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

namespace {

constexpr float PROBE_SMALL = 0.4f, PROBE_BIG = 0.52f;
// These offsets are multiplied by the signed x scale, so they swap sides as the hero turns. At
// scale 1 the outer probes sit at +0.24 and -0.3; at scale -1 they sit at -0.24 and +0.3.
constexpr float PROBE_AHEAD = 0.24f, PROBE_BEHIND = -0.3f;
constexpr float SWIM_RUN_FACTOR = 0.6f;
constexpr float IMMORTAL_WINDOW = 0.5f;
// Layers whose contacts the invincible hero passes through.
constexpr int INVINCIBLE_LAYERS[] = {11, 18, 20, 22, 25, 19};

GameController::GAME_STATE GameState() {
  // A scene without a game controller counts as RUNNING, so the game-over and win guards below do
  // not block the controls there.
  return GameController::Instance ? GameController::Instance->gameState : GameController::RUNNING;
}

void ShowImage(const Ref<GameObject>& img, bool on) {
  if (img) img->SetActive(on);
}

UIGameController* Hud() {
  if (GameController::Instance)
    if (UIGameController* ui = GameController::Instance->ui.get()) return ui;
  return UIGameController::instance;
}

}  // namespace

// --- lifecycle -----------------------------------------------------------------

void TamsoPlayerController::Awake() {
  SceneSingleton::Set(this, Instance, "TamsoPlayerController");
  body_ = GetComponent<RigidBody>();
  if (RigidBody* b = body_.get()) {
    b->bodyType = BodyType::Dynamic;
    // Read before anything starts: the level controller's revive writes it back.
    curGravity = b->gravityScale;
  }
  if (!item) item = GetComponent<FunctionItem>();
  if (!playerDie) playerDie = GetComponent<PlayerDie>();
  // A fresh attempt (not a revive) starts with nothing logged as earned yet.
  if (!GameData::hasUseRevival) PlayerDie::ResetLoggedCoins();
}

void TamsoPlayerController::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

void TamsoPlayerController::Start() {
  // Triggers are skipped, so this ends up holding a solid box; with several, the last one found
  // wins.
  for (BoxCollider* b : GetComponents<BoxCollider>())
    if (!b->isTrigger) _boxCollision = b;
  playerState = NORMAL;
  if (RigidBody* b = body()) curGravity = b->gravityScale;
  testControll = GetComponent<TestControllEditor>();
  hiddenMap = GetComponent<MapHidden>();
  cloundMap = GetComponent<CloundMap>();
  // The model is expected as child 1, the slot SetPlayer moves the chosen character into. An
  // inactive model leaves anim as it was.
  if (transform()->childCount() > 1) {
    GameObject* model = transform()->GetChild(1)->gameObject();
    if (model->activeSelf())
      if (Animator* a = model->GetComponent<Animator>()) anim = a;
  }
  isAutoMove = false;
  SetPoolBullet();
  Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_CAMERA_BORDER, false);
  GameData::playerSpeed = speed;
  // The layer matrix outlives the scene: the shield's pair follows the flag.
  if (GameData::playerHasSheild) ActiveShield();
  else ShieldOff();
  if (FunctionItem* it = item.get()) {
    // Either power gives the mushroom look, in the same way that HitByFoe takes both away in one
    // hit.
    if (GameData::playerHasMush || GameData::playerCanShoot) it->SetPlayerHasMush();
    else it->SetPlayerNormal();
  }
}

RigidBody* TamsoPlayerController::body() const { return body_.get(); }

bool TamsoPlayerController::InUnderWaterMap() const {
  return GameData::inSecretMap && GameData::typeUnderMap == 2;
}

bool TamsoPlayerController::isAnimNormal() const { return bool(anim); }

void TamsoPlayerController::SetAnimBool(const char* name, bool v) {
  if (Animator* a = anim.get()) a->SetBool(name, v);
}

void TamsoPlayerController::SetAnimFloat(const char* name, float v) {
  if (Animator* a = anim.get()) a->SetFloat(name, v);
}

int TamsoPlayerController::BodySortingOrder() const {
  return meshBodyPlayer ? meshBodyPlayer->sortingOrder : 0;
}

// --- the frame -------------------------------------------------------------------

void TamsoPlayerController::Update() {
  // The game always runs as the phone build, so the update step runs every frame.
  UpdateStep();
  if (isFly) PlayerFly();
  JumpAndSwimStep();
}

void TamsoPlayerController::UpdateStep() {
  // Refreshed ahead of the death check, so the flag stays current for a dead hero too, as
  // JumpAndSwimStep still runs for him.
  grounded = CheckGrounded();
  if (playerState == DIE) return;

  DeActiveShield();
  DeActiveImmotalState(IMMORTAL_TIME);
  // One blink at a time: blinks started on every update would run out of
  // step and, together, leave the hero shown after the first period.
  if (isBlink && !blinkRoutine_.Running()) blinkRoutine_ = StartRoutine(Blink(BLINK_PERIOD));

  // The foot trigger goes off at its stomp; it is armed again on the ground.
  if (grounded)
    if (GameObject* foot = footTrigger.get(); foot && !foot->activeSelf()) foot->SetActive(true);
  // Stomp and head probes belong to an airborne, vulnerable hero. The stomp goes first: if it
  // costs him his power it sets immotal, and the head probe then cannot hurt him again in the same
  // frame.
  if (!grounded && !immotal && !chekHitBoss) {
    CheckHitDown();
    CheckHitUp();
  }
  if (checkHitGrounded) {
    isFly = false;
    CheckHitAhead();
  }

  vPos = transform()->position();
  SetAnimBool("withball", GameData::playerCanShoot);

  // The state is tested again because the probes above can call PlayerDie::Die. Writing the flag
  // on each pass, false included, is what makes these layers solid again in the frame the
  // countdown ends.
  if (playerState != DIE)
    for (int layer : INVINCIBLE_LAYERS) Physics::IgnoreLayerCollision(LAYER_HERO, layer, immotal);
}

bool TamsoPlayerController::CheckGrounded() const {
  const float len = GameData::playerHasMush ? PROBE_BIG : PROBE_SMALL;
  const Vec3 p = transform()->position();
  const float s = transform()->localScale().x;
  // One hit among the three lines is enough, so a hero with just his front or back foot over a
  // ledge still counts as grounded.
  for (float dx : {0.0f, PROBE_AHEAD * s, PROBE_BEHIND * s}) {
    Vec2 from{p.x + dx, p.y};
    if (Physics::Linecast(from, {from.x, from.y - len}, lmPlatform)) return true;
  }
  return false;
}

void TamsoPlayerController::JumpAndSwimStep() {
  if (GameState() == GameController::GAMEOVER) return;
  RigidBody* b = body();
  if (b && b->bodyType != BodyType::Kinematic && isJump) {
    // Holding the button rewrites the upward speed each frame until the time runs out. With
    // jumpTime 0.35 and frames of 0.1 s the counter goes 0.35, 0.25, 0.15, 0.05: four pushes, and
    // the fifth frame clears isJump.
    if (jumpTimeCounter > 0) {
      // The held run button sets the horizontal speed again after this step.
      b->SetVelocity({0, jumpForce});
      jumpTimeCounter -= Time::deltaTime;
    } else {
      isJump = false;
    }
  }
  // While hiddenMap->check is set, an underwater map takes the dry branch: no swim gravity is
  // written and the jump animation is used.
  if (InUnderWaterMap() && !(hiddenMap && hiddenMap->check)) {
    if (b) b->gravityScale = SWIM_GRAVITY;
    if (anim) {
      if (grounded) {
        Log::Info("not jump3");
        SetAnimBool("hasjump", false);
        SetAnimBool("hasSwim", false);
        ShowImage(ps_, false);
      } else {
        SetAnimBool("hasSwim", true);
        ShowImage(ps_, true);
      }
    }
  } else if (anim) {
    // Fire power has its own jump parameter. Both follow the ground flag, so landing switches the
    // current one off without a separate landing event.
    SetAnimBool(GameData::playerCanShoot ? "hasjumpwball" : "hasjump", !grounded);
  }
}

// --- running, facing, sitting ------------------------------------------------------

void TamsoPlayerController::MovePlayer(float dirX) {
  if (playerState == DIE) return;  // a dead hero stays where death put him
  // Facing comes before the sit test, so a sitting hero can still turn round although he does not
  // move.
  CheckWhereToFace(dirX);
  if (isSit) {
    SetAnimBool("hasSitdown", true);
    playerState = SIT_DOWN;
    return;
  }
  const bool water = InUnderWaterMap();
  if (RigidBody* b = body()) {
    // Swimming slows the run: at the default speed of 1.5 the hero moves at 1.5 * 0.6 = 0.9. The
    // vertical speed is passed through unchanged below, or running would cancel jumps and falls.
    float vx = speed * dirX;
    if (water && dirX != 0) vx *= SWIM_RUN_FACTOR;
    b->SetVelocity({vx, b->velocity().y});
  }
  if (!anim) return;
  if (water) {
    if (grounded) {
      Log::Info("not jump3");
      SetAnimBool("hasjump", false);
      SetAnimBool("hasSwim", false);
      SetAnimFloat("speed", dirX != 0 ? 1.f : 0.f);
    } else {
      SetAnimBool("hasSwim", true);
      SetAnimFloat("speed", 0);
    }
  } else if (dirX != 0) {
    SetAnimFloat("speed", 1);
  }
}

void TamsoPlayerController::ShowHud(bool left, bool right, bool on) {
  UIGameController* hud = Hud();
  if (!hud) return;
  // left and right choose which arrows are touched and on is the value they get; an arrow not
  // chosen keeps its state.
  if (left) ShowImage(hud->imgLeft, on);
  if (right) ShowImage(hud->imgRight, on);
}

void TamsoPlayerController::CheckWhereToFace(float dirX) {
  // In flight the facing and the arrow images stay as they were at take-off.
  if (isFly) return;
  // Zero means the input was released. isRight is left alone, so the hero goes on facing the way
  // he last ran.
  if (dirX == 0) {
    if (CameraFollow::Instance) CameraFollow::Instance->checkMove = false;
    ShowHud(true, true, false);
    if (TestControllEditor* t = testControll.get()) t->MoveCancel();
  } else if (dirX > 0) {
    isRight = true;
    ShowHud(false, true, true);
  } else {
    isRight = false;
    ShowHud(true, false, true);
  }
  Vec3 s = transform()->localScale();
  // Just the sign of the x scale changes, so a resized hero keeps his size: 0.8 facing right
  // becomes -0.8 facing left. The probes rely on this sign.
  float mag = s.x < 0 ? -s.x : s.x;
  s.x = isRight ? mag : -mag;
  if (s.x != transform()->localScale().x) transform()->SetLocalScale(s);
}

void TamsoPlayerController::Sit_ButtonDown() {
  if (playerState == DIE || isSit) return;
  if (MapHidden* m = hiddenMap.get()) m->SitDown();
  if (UIGameController* hud = Hud()) ShowImage(hud->imgDown, true);
  RigidBody* b = body();
  // Sitting needs a standstill: a hero with any horizontal speed gets the lit button but no sit,
  // and isSit stays false.
  if (b && b->velocity().x == 0) {
    SetAnimBool("hasSitdown", true);
    isSit = true;
    playerState = SIT_DOWN;
  }
}

void TamsoPlayerController::Sit_ButtonUp() {
  if (playerState == DIE) return;
  if (UIGameController* hud = Hud()) ShowImage(hud->imgDown, false);
  // The button image goes dark on each release, but the state returns to NORMAL just when a sit
  // had really begun, so a release after a refused sit does not overwrite a running state.
  if (isSit) {
    isSit = false;
    SetAnimBool("hasSitdown", false);
    playerState = NORMAL;
  }
}

void TamsoPlayerController::PlayerSit(bool isSitdown) {
  if (playerState == DIE) return;
  // Sets the pose and the state without touching isSit. MovePlayer therefore does not hold the
  // hero in place for this kind of sit, and Sit_ButtonUp does not end it.
  SetAnimBool("hasSitdown", isSitdown);
  playerState = isSitdown ? SIT_DOWN : NORMAL;
}

void TamsoPlayerController::PlayerMoveLeft() {
  // The walk to the castle and death outrank the move buttons; without this test a late press
  // would replace those states.
  if (playerState != MOVE_TO_CASTE && playerState != DIE) playerState = MOVE_LEFT;
}

void TamsoPlayerController::PlayerMoveRight() {
  if (playerState != MOVE_TO_CASTE && playerState != DIE) playerState = MOVE_RIGHT;
}

void TamsoPlayerController::ResetPlayerPos() {
  // The level start keeps only the start x; the hero keeps his height.
  Vec3 p = transform()->position();
  transform()->SetPosition({GameData::posStartX, p.y, p.z});
}

void TamsoPlayerController::SetPlayer() {
  const std::string which = RemoteConfigManager::GetConfig("selected_character").StringValue();
  GameObject* on = nullptr;
  GameObject* off = nullptr;
  // A name other than these two, or a chosen character that is not set, returns before anything
  // changes, so the current model stays in use.
  if (which == "tamso") on = tamso.get(), off = sulvo.get();
  else if (which == "sulvo") on = sulvo.get(), off = tamso.get();
  else return;
  if (!on) return;
  on->SetActive(true);
  anim = on->GetComponent<Animator>();
  // Slot 1 is where Start looks for the model and where the sprite lookup below finds the body, so
  // this move has to come before that lookup.
  on->transform()->SetSiblingIndex(1);
  if (off) off->SetActive(false);
  if (transform()->childCount() > 1)
    meshBodyPlayer = transform()->GetChild(1)->gameObject()->GetComponentInChildren<SpriteRenderer>(true);
}

// --- jumping, swimming, flying -----------------------------------------------------

void TamsoPlayerController::MrOnPointerDown() {
  // Cleared ahead of the guards, so a press resets it even when the hero is not allowed to jump.
  if (GameController* gc = GameController::Instance) gc->checkhitSnail = false;
  if (playerState == DIE) return;
  GameController::GAME_STATE gs = GameState();
  if (gs == GameController::GAMEOVER || gs == GameController::WIN) return;
  if (playerState == MOVE_TO_CASTE || playerState == SIT_DOWN) return;
  if (isMoveToCastle || isAutoMove) return;
  if (hiddenMap && hiddenMap->checkSitSDowmTrunk) return;
  if (UIGameController* hud = Hud()) ShowImage(hud->imgJump, true);
  // Leaves the parent before taking off; as a child he would go on being carried along by its
  // movement.
  if (transform()->parent()) transform()->SetParent(nullptr);
  // A swim stroke works at each press, grounded or not. A jump needs the ground, and its hold time
  // is refilled here and nowhere else in these methods, so an airborne press cannot extend it.
  if (InUnderWaterMap()) {
    CallSwimAction();
  } else if (grounded) {
    jumpTimeCounter = jumpTime;
    StartJump();
  }
}

void TamsoPlayerController::MrOnPointerUp() {
  if (playerState == DIE) return;
  GameController::GAME_STATE gs = GameState();
  if (gs == GameController::GAMEOVER || gs == GameController::WIN) return;
  if (UIGameController* hud = Hud()) ShowImage(hud->imgJump, false);
  // Ends the pushes but leaves the velocity, so the hero coasts on up until gravity stops him. A
  // short tap therefore gives a lower jump than a held button.
  isJump = false;
}

void TamsoPlayerController::StartJump() {
  // A body sprite on a sorting order other than 0 blocks the jump; CallSwimAction applies the same
  // rule. With no body sprite the order reads as 0 and the jump goes ahead.
  if (BodySortingOrder() != 0) return;
  if (GameData::level != 0 && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->acPlayerJump);
  isJump = true;
  // Cleared at once instead of at the next ground probe, so a second press before then is not
  // taken as a new jump.
  grounded = false;
}

void TamsoPlayerController::CallSwimAction() {
  if (BodySortingOrder() != 0) return;
  // The stroke replaces the vertical speed instead of adding to it: a hero sinking at -3 and one
  // rising at 1 both leave at 2, and fast presses do not pile up.
  if (RigidBody* b = body()) b->SetVelocity({b->velocity().x, SWIM_STROKE});
}

void TamsoPlayerController::JumpTrampoline() {
  if (SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->trampoline_jump);
  // The bounce is a single velocity change. isJump stays untouched, so holding the jump button
  // does not prolong it.
  if (RigidBody* b = body()) b->SetVelocity({b->velocity().x, jumpTrampoline_});
}

void TamsoPlayerController::PlayerFly() {
  // Rewritten each frame, so the climb is straight and steady whatever gravity does.
  if (RigidBody* b = body()) b->SetVelocity({0, GameData::flySpeed});
  if (transform()->position().y >= FLY_END_Y) {
    // Clearing the flag first means the move to the secret map is requested once for a flight, not
    // on each frame above the height.
    isFly = false;
    if (CloundMap* c = cloundMap.get()) c->MoveToSecretMap();
  }
}

// --- the contact probes ------------------------------------------------------------

namespace {

constexpr Vec2 STOMP_BOUNCE{0, 6.5f}, STONE_BOUNCE{0, 7.5f};
// Slightly longer than the ground probe (0.54 against 0.52, 0.44 against 0.4), so a foe underfoot
// can be met while the hero still counts as airborne, which the stomp probe requires.
constexpr float STOMP_DEPTH_BIG = 0.54f, STOMP_DEPTH_SMALL = 0.44f;
constexpr float STOMP_AHEAD = 0.24f, STOMP_BEHIND = -0.3f;
// A kicked shell still overlaps the hero for a few frames as it leaves.
constexpr double KICK_GRACE = 0.25;

// The head probe's reach by power level: left, right, the two upper lines'
// heights and the vertical line.
struct HeadReach {
  float left, right, up1, up2, vertical;
};
// Distances from the hero's position, not mirrored by his facing. A small hero at (2, 1) casts
// level lines from x 1.74 to 2.22 at heights 1, 1.2 and 1.1, and one line up to 1.3.
constexpr HeadReach HEAD_BIG{0.32f, 0.26f, 0.4f, 0.2f, 0.52f};
constexpr HeadReach HEAD_SMALL{0.26f, 0.22f, 0.2f, 0.1f, 0.3f};

// A substring match that minds the case: a longer tag containing the part passes too.
bool TagHas(const GameObject& g, const char* part) { return g.tag.find(part) != std::string::npos; }

bool IsShellAtRest(const Enemy& e) {
  return e.turboBoots == Enemy::TURBOR_BOOTS::BOOTS || e.turboBoots == Enemy::TURBOR_BOOTS::DEACTIVE;
}

}  // namespace

void TamsoPlayerController::JumpEnemy() {
  if (GameData::playerHasSheild) return;
  if (RigidBody* b = body()) b->SetVelocity(STOMP_BOUNCE);
}

void TamsoPlayerController::JumpEnemyStone() {
  if (GameData::playerHasSheild) return;
  if (RigidBody* b = body()) b->SetVelocity(STONE_BOUNCE);
}

void TamsoPlayerController::StompKill(Enemy& enemy) {
  // A stomp probe can meet the same enemy on several frames; this guard keeps it from scoring and
  // dying twice.
  if (enemy.IsDead()) return;
  if (GameData::playerHasSheild) {
    enemy.Die2();
    return;
  }
  GameData::scores += 100;
  EventLog::NoteScore();
  enemy.Die();
}

void TamsoPlayerController::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject* g = other->gameObject();
  if (!TagHas(*g, "Enemy") && !TagHas(*g, "BOSS")) return;
  // The ground flag at the moment of touch decides who handles it: on the ground CheckHitAhead
  // gets the foe itself, in the air CheckHitUp is just allowed to run and finds the foe with its
  // own lines.
  if (grounded) {
    checkHitGrounded = true;
    gEnemyCollision = g;
  } else {
    checkHitUp = true;
  }
}

void TamsoPlayerController::OnTriggerExit(Collider*) {
  checkHitGrounded = checkHitUp = false;
  gEnemyCollision = nullptr;
}

void TamsoPlayerController::HitByFoe(const char* log, bool clearShoot) {
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    // Set before the caller goes on, because CheckHitAhead reads immotal right after this call to
    // learn whether this touch cost the hero his power. One hit takes both powers, however many he
    // had.
    immotal = true;
    GameData::playerHasMush = GameData::playerCanShoot = false;
    if (FunctionItem* it = item.get()) it->SetPlayerNormal();
    if (clearShoot) SetAnimBool("shoot", false);
    return;
  }
  Log::Info(log);
  if (PlayerDie* d = playerDie.get()) d->Die();
}

void TamsoPlayerController::KickShell(Enemy& e) {
  e.CheckTurnBack(transform());
  e.TurboMove();
  // The kick used up this touch: the shell leaving him is no new hit.
  checkHitGrounded = false;
  gEnemyCollision = nullptr;
  // Remembered so that CheckHitAhead can ignore a fresh contact with the same shell during
  // KICK_GRACE.
  kickedShell_ = e.gameObject();
  kickTime_ = Time::time;
}

void TamsoPlayerController::CheckHitDown() {
  const float depth = GameData::playerHasMush ? STOMP_DEPTH_BIG : STOMP_DEPTH_SMALL;
  const Vec3 p = transform()->position();
  const float s = transform()->localScale().x;
  std::optional<RaycastHit>* hits[] = {&hitEnemy1, &hitEnemy2, &hitEnemy3};
  const float dx[] = {0, STOMP_AHEAD * s, STOMP_BEHIND * s};
  // All three lines are cast and stored, but just the first hit in the order centre, ahead, behind
  // is handled, so one stomp strikes one foe even when the feet span two.
  for (int i = 0; i < 3; ++i) *hits[i] = Physics::Linecast({p.x + dx[i], p.y}, {p.x + dx[i], p.y - depth}, lmEnemy);
  for (auto* h : hits)
    if (*h) {
      CheckDownEnemy((*h)->gameObject);
      return;
    }
}

void TamsoPlayerController::CheckDownEnemy(GameObject* gEnemy) {
  PlayerDie* d = playerDie.get();
  if (!gEnemy || (d && d->die)) return;
  // EnemyBase and BossBase foes are handled before the isHaveImmortal test below; birds and plain
  // enemies come after it and are skipped while that window is open.
  if (auto* foe = gEnemy->GetComponent<EnemyBase>()) {
    JumpEnemy();
    foe->Hurt();
  }
  if (auto* boss = gEnemy->GetComponent<BossBase>()) {
    Log::Error("hurt");
    boss->Hurt();
    JumpEnemy();
  }
  if (isHaveImmortal || grounded) return;
  if (auto* bird = gEnemy->GetComponent<Bird>()) {
    Enemy* e = gEnemy->GetComponent<Enemy>();
    if (bird->isSpider) {
      if (!bird->isInGround) {
        JumpEnemy();
        bird->SpiderHurt();
      } else if (BoxCollider* box = gEnemy->GetComponent<BoxCollider>(); box && box->enabled()) {
        JumpEnemy();
        // Layer 23 is outside the default lmEnemy mask (11, 12, 18 and 25), so later probes pass
        // through this spider and one stomp counts once.
        gEnemy->layer = 23;
        bird->SpiderHurt();
      }
    } else {
      JumpEnemy();
      bird->moveDir = Bird::NORMAL;
      if (RigidBody* b = gEnemy->GetComponent<RigidBody>()) b->gravityScale = 5;
      if (e) e->Die2();
    }
  } else if (auto* e = gEnemy->GetComponent<Enemy>()) {
    // An enemy without boots can be stomped. With boots it survives, and dangerous armour turns
    // the stomp into a hit on the hero unless the shield is up.
    if (e->haveBoots == Enemy::HAVE_BOOTS::NO) {
      JumpEnemy();
      StompKill(*e);
    } else if (e->armorType == Enemy::ARMOR_TYPE::DANGER && !immotal) {
      if (GameData::playerHasSheild) e->Die2();
      else HitByFoe("Die1", true);
    }
  }
}

void TamsoPlayerController::CheckHitUp() {
  // Set by an airborne trigger touch, so the four casts are spent just when a foe is known to be
  // near.
  if (!checkHitUp) return;
  const HeadReach& r = GameData::playerHasMush ? HEAD_BIG : HEAD_SMALL;
  const Vec3 p = transform()->position();
  hitAH1 = Physics::Linecast({p.x - r.left, p.y}, {p.x + r.right, p.y}, lmEnemy);
  hitAH2 = Physics::Linecast({p.x - r.left, p.y + r.up1}, {p.x + r.right, p.y + r.up1}, lmEnemy);
  hitAH3 = Physics::Linecast({p.x - r.left, p.y + r.up2}, {p.x + r.right, p.y + r.up2}, lmEnemy);
  hitUP1 = Physics::Linecast({p.x, p.y}, {p.x, p.y + r.vertical}, lmEnemy);
  // The first line that hit decides: level with the hero, then the higher line, the lower one and
  // last the vertical. One foe is handled in a frame.
  GameObject* g = nullptr;
  for (auto* h : {&hitAH1, &hitAH2, &hitAH3, &hitUP1})
    if (*h) {
      g = (*h)->gameObject;
      break;
    }
  if (!g) return;
  const bool shield = GameData::playerHasSheild;
  if (auto* boss = g->GetComponent<BossBase>()) {
    if (shield) boss->Die();
    else if (!immotal) HitByFoe("Die2", false);
  } else if (auto* foe = g->GetComponent<EnemyBase>()) {
    if (shield) foe->Die();
    else if (!immotal) HitByFoe("di\u00ea ", false);
  } else if (auto* bird = g->GetComponent<Bird>()) {
    if (shield) {
      if (bird->isSpider && g->transform()->childCount() > 0) g->transform()->GetChild(0)->gameObject()->SetActive(false);
      bird->isDie = true;
      bird->moveDir = Bird::NORMAL;
      if (Enemy* e = g->GetComponent<Enemy>()) e->Die2();
    } else if (!immotal) {
      HitByFoe("Die3", false);
    }
  }
}

void TamsoPlayerController::CheckHitAhead() {
  GameObject* g = gEnemyCollision.get();
  if (!g || immotal) return;
  // A shell kicked at time 10.0 is ignored until 10.25. Without this a new touch while it slides
  // away would hurt the hero who kicked it.
  if (g == kickedShell_.get() && Time::time - kickTime_ < KICK_GRACE) return;
  const bool shield = GameData::playerHasSheild;
  // immotal was false on entry, so finding it true later means that this very touch shrank the
  // hero. The branches further down need to know that.
  bool madeInvincible = false;
  if (auto* foe = g->GetComponent<EnemyBase>()) {
    if (shield) foe->Die();
    else HitByFoe("Die44", true);
    madeInvincible = immotal;
  }
  if (auto* boss = g->GetComponent<BossBase>(); boss && !chekHitBoss) {
    if (shield) boss->Die();
    else if (!immotal) HitByFoe("Die 5", true);
    madeInvincible = immotal;
  }
  // The hit above may have killed him, and a dead hero must not go on to kick shells or be hit
  // again.
  if (!grounded || IsDead()) return;
  if (auto* bird = g->GetComponent<Bird>()) {
    if (shield) {
      bird->moveDir = Bird::NORMAL;
      if (Enemy* e = g->GetComponent<Enemy>()) e->Die2();
    } else if (!immotal) {
      HitByFoe("Die 5", true);
    }
    return;
  }
  Enemy* e = g->GetComponent<Enemy>();
  if (!e || !isGrounded()) return;
  if (shield) {
    e->Die2();
  } else if (madeInvincible) {
    // He has just lost his power to this same foe. Without this branch the cleared flags would
    // lead into the powerless case below, and one touch would both shrink and kill him.
    if (IsShellAtRest(*e)) KickShell(*e);
  } else if (!(GameData::playerHasMush || GameData::playerCanShoot)) {
    if (IsShellAtRest(*e)) {
      Log::Error("Snail Turbo move");
      KickShell(*e);
    } else if (e->bossType == Enemy::BOSS_TYPE::STAND && e->turboBoots != Enemy::TURBOR_BOOTS::NORMAL) {
    } else {
      // Reached by a moving foe or one in the NORMAL boots state. The empty branch above lets a
      // STAND type in another state touch the hero without harm.
      HitByFoe(e->bossType == Enemy::BOSS_TYPE::STAND ? "Die10" : "Die9", true);
    }
  } else if (e->armorType == Enemy::ARMOR_TYPE::DANGER) {
    // For a hero with power the armour is tested before the shell, so a dangerous shell at rest
    // hurts him instead of being kicked.
    HitByFoe("", true);
  } else if (IsShellAtRest(*e)) {
    KickShell(*e);
  } else if (e->totalHit >= 2 || e->turboBoots == Enemy::TURBOR_BOOTS::NORMAL) {
    HitByFoe("", true);
  }
}

// --- shield and invincibility -------------------------------------------------------

void TamsoPlayerController::ActiveShield() {
  GameData::playerHasSheild = true;
  ShowImage(ShieldImage, true);
  Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY_SHOT, true);
}

void TamsoPlayerController::ShieldOff() {
  GameData::playerHasSheild = false;
  // Zeroed here so that the next shield gets its full SHIELD_TIME.
  timeShieldCountDown = 0;
  Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY_SHOT, false);
  ShowImage(ShieldImage, false);
}

void TamsoPlayerController::DeActiveShield() {
  if (!GameData::playerHasSheild) return;
  timeShieldCountDown += Time::deltaTime;
  if (timeShieldCountDown >= SHIELD_TIME) ShieldOff();
}

void TamsoPlayerController::DeActiveImmotalState(float time) {
  if (!immotal) return;
  if (!isBlink) {
    isHaveImmortal = true;
    StartRoutine(CheckImmortalState());
  }
  isBlink = true;
  timeImmotal += Time::deltaTime;
  if (timeImmotal >= time) {
    // The countdown can end during the hidden half of a blink, so the sprites are shown here at
    // once instead of when the routine wakes.
    SetBodyShown(true);
    immotal = false;
    timeImmotal = 0;
  }
}

Routine TamsoPlayerController::CheckImmortalState() {
  co_await WaitForSeconds{IMMORTAL_WINDOW};
  isHaveImmortal = false;
}

void TamsoPlayerController::SetBodyShown(bool on) {
  if (SpriteRenderer* r = meshBodyPlayer.get()) r->SetEnabled(on);
  if (SpriteRenderer* r = spriteHat.get()) r->SetEnabled(on);
}

Routine TamsoPlayerController::Blink(float period) {
  // Tested once per cycle of 0.2 s hidden and 0.2 s shown, so the routine can outlast immotal by
  // up to about 0.4 s.
  while (immotal) {
    // Repeated in each cycle because a shield that runs out meanwhile turns this pair back on in
    // ShieldOff.
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY_SHOT, true);
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY, true);
    SetBodyShown(false);
    co_await WaitForSeconds{period};
    SetBodyShown(true);
    co_await WaitForSeconds{period};
    // No wait lies between this and the top of the loop, so while immotal holds the pair is off
    // again at once.
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY, false);
  }
  // A running shield needs the shot pair to stay off; in that case ShieldOff restores it later.
  if (!GameData::playerHasSheild) {
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY, false);
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY_SHOT, false);
  }
}

#include "player/TamsoPlayerController.h"

#include <initializer_list>

#include "core/CameraFollow.h"
#include "core/CloundMap.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/MapHidden.h"
#include "core/SoundBase.h"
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
constexpr float PROBE_AHEAD = 0.24f, PROBE_BEHIND = -0.3f;
constexpr float SWIM_RUN_FACTOR = 0.6f;
constexpr float IMMORTAL_WINDOW = 0.5f;
// Layers whose contacts the invincible hero passes through.
constexpr int INVINCIBLE_LAYERS[] = {11, 18, 20, 22, 25, 19};

GameController::GAME_STATE GameState() {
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
  Instance = this;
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
  if (Instance == this) Instance = nullptr;
}

void TamsoPlayerController::Start() {
  for (BoxCollider* b : GetComponents<BoxCollider>())
    if (!b->isTrigger) _boxCollision = b;
  playerState = NORMAL;
  if (RigidBody* b = body()) curGravity = b->gravityScale;
  testControll = GetComponent<TestControllEditor>();
  hiddenMap = GetComponent<MapHidden>();
  cloundMap = GetComponent<CloundMap>();
  if (transform()->childCount() > 1) {
    GameObject* model = transform()->GetChild(1)->gameObject();
    if (model->activeSelf())
      if (Animator* a = model->GetComponent<Animator>()) anim = a;
  }
  isAutoMove = false;
  Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_CAMERA_BORDER, false);
  GameData::playerSpeed = speed;
  // The layer matrix outlives the scene: the shield's pair follows the flag.
  if (GameData::playerHasSheild) ActiveShield();
  else ShieldOff();
  if (FunctionItem* it = item.get()) {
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
  grounded = CheckGrounded();
  if (playerState == DIE) return;

  DeActiveShield();
  DeActiveImmotalState(IMMORTAL_TIME);
  // One blink at a time: blinks started on every update would run out of
  // step and, together, leave the hero shown after the first period.
  if (isBlink && !blinkRoutine_.Running()) blinkRoutine_ = StartRoutine(Blink(BLINK_PERIOD));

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

  if (playerState != DIE)
    for (int layer : INVINCIBLE_LAYERS) Physics::IgnoreLayerCollision(LAYER_HERO, layer, immotal);
}

bool TamsoPlayerController::CheckGrounded() const {
  const float len = GameData::playerHasMush ? PROBE_BIG : PROBE_SMALL;
  const Vec3 p = transform()->position();
  const float s = transform()->localScale().x;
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
    if (jumpTimeCounter > 0) {
      // The held run button sets the horizontal speed again after this step.
      b->SetVelocity({0, jumpForce});
      jumpTimeCounter -= Time::deltaTime;
    } else {
      isJump = false;
    }
  }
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
    SetAnimBool(GameData::playerCanShoot ? "hasjumpwball" : "hasjump", !grounded);
  }
}

// --- running, facing, sitting ------------------------------------------------------

void TamsoPlayerController::MovePlayer(float dirX) {
  if (playerState == DIE) return;  // a dead hero stays where death put him
  CheckWhereToFace(dirX);
  if (isSit) {
    SetAnimBool("hasSitdown", true);
    playerState = SIT_DOWN;
    return;
  }
  const bool water = InUnderWaterMap();
  if (RigidBody* b = body()) {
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
  if (left) ShowImage(hud->imgLeft, on);
  if (right) ShowImage(hud->imgRight, on);
}

void TamsoPlayerController::CheckWhereToFace(float dirX) {
  if (isFly) return;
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
  float mag = s.x < 0 ? -s.x : s.x;
  s.x = isRight ? mag : -mag;
  if (s.x != transform()->localScale().x) transform()->SetLocalScale(s);
}

void TamsoPlayerController::Sit_ButtonDown() {
  if (playerState == DIE || isSit) return;
  if (MapHidden* m = hiddenMap.get()) m->SitDown();
  if (UIGameController* hud = Hud()) ShowImage(hud->imgDown, true);
  RigidBody* b = body();
  if (b && b->velocity().x == 0) {
    SetAnimBool("hasSitdown", true);
    isSit = true;
    playerState = SIT_DOWN;
  }
}

void TamsoPlayerController::Sit_ButtonUp() {
  if (playerState == DIE) return;
  if (UIGameController* hud = Hud()) ShowImage(hud->imgDown, false);
  if (isSit) {
    isSit = false;
    SetAnimBool("hasSitdown", false);
    playerState = NORMAL;
  }
}

void TamsoPlayerController::PlayerSit(bool isSitdown) {
  if (playerState == DIE) return;
  SetAnimBool("hasSitdown", isSitdown);
  playerState = isSitdown ? SIT_DOWN : NORMAL;
}

void TamsoPlayerController::PlayerMoveLeft() {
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
  if (which == "tamso") on = tamso.get(), off = sulvo.get();
  else if (which == "sulvo") on = sulvo.get(), off = tamso.get();
  else return;
  if (!on) return;
  on->SetActive(true);
  anim = on->GetComponent<Animator>();
  on->transform()->SetSiblingIndex(1);
  if (off) off->SetActive(false);
  if (transform()->childCount() > 1)
    meshBodyPlayer = transform()->GetChild(1)->gameObject()->GetComponentInChildren<SpriteRenderer>(true);
}

// --- jumping, swimming, flying -----------------------------------------------------

void TamsoPlayerController::MrOnPointerDown() {
  if (GameController* gc = GameController::Instance) gc->checkhitSnail = false;
  if (playerState == DIE) return;
  GameController::GAME_STATE gs = GameState();
  if (gs == GameController::GAMEOVER || gs == GameController::WIN) return;
  if (playerState == MOVE_TO_CASTE || playerState == SIT_DOWN) return;
  if (isMoveToCastle || isAutoMove) return;
  if (hiddenMap && hiddenMap->checkSitSDowmTrunk) return;
  if (UIGameController* hud = Hud()) ShowImage(hud->imgJump, true);
  if (transform()->parent()) transform()->SetParent(nullptr);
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
  isJump = false;
}

void TamsoPlayerController::StartJump() {
  if (BodySortingOrder() != 0) return;
  if (GameData::level != 0 && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->acPlayerJump);
  isJump = true;
  grounded = false;
}

void TamsoPlayerController::CallSwimAction() {
  if (BodySortingOrder() != 0) return;
  if (RigidBody* b = body()) b->SetVelocity({b->velocity().x, SWIM_STROKE});
}

void TamsoPlayerController::JumpTrampoline() {
  if (SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->trampoline_jump);
  if (RigidBody* b = body()) b->SetVelocity({b->velocity().x, jumpTrampoline_});
}

void TamsoPlayerController::PlayerFly() {
  if (RigidBody* b = body()) b->SetVelocity({0, GameData::flySpeed});
  if (transform()->position().y >= FLY_END_Y) {
    isFly = false;
    if (CloundMap* c = cloundMap.get()) c->MoveToSecretMap();
  }
}

void TamsoPlayerController::JumpEnemy() {
  // The stomp bounce: a short hop off the foe.
  if (RigidBody* b = body()) b->SetVelocity({b->velocity().x, jumpForce * 0.6f});
}

void TamsoPlayerController::JumpEnemyStone() {
  if (RigidBody* b = body()) b->SetVelocity({b->velocity().x, jumpForce * 0.4f});
}

// --- shield and invincibility -------------------------------------------------------

void TamsoPlayerController::ActiveShield() {
  GameData::playerHasSheild = true;
  ShowImage(ShieldImage, true);
  Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY_SHOT, true);
}

void TamsoPlayerController::ShieldOff() {
  GameData::playerHasSheild = false;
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
  while (immotal) {
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY_SHOT, true);
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY, true);
    SetBodyShown(false);
    co_await WaitForSeconds{period};
    SetBodyShown(true);
    co_await WaitForSeconds{period};
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY, false);
  }
  if (!GameData::playerHasSheild) {
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY, false);
    Physics::IgnoreLayerCollision(LAYER_HERO, LAYER_ENEMY_SHOT, false);
  }
}

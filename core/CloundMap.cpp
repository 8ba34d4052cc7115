/*
 * Takes the hero into the sky area and back by teleporting him and switching the flags, music,
 * scenery and camera to match. Entry happens in one call, while the exit is spread over delayed
 * actions: the area flag clears at 0.9 s, gravity and camera return at 1 s, and the fade goes at 2
 * s. `exiting_` blocks a second exit by touch until the area flag is cleared.
 */
#include "core/CloundMap.h"

#include "core/BGSounds.h"
#include "core/BackGroundManager.h"
#include "core/CameraFollow.h"
#include "core/Constants.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Helper.h"
#include "core/HiddenBonusLevel.h"
#include "core/Layers.h"
#include "core/MapBackGround.h"
#include "core/MapHidden.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "player/EventLog.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void CloundMap::Start() {
  if (!rig2d) rig2d = GetComponent<RigidBody>();
  // Stored now because the exit sets the body's gravity scale to 0 and needs a value to put back.
  if (TamsoPlayerController* hero = GetComponent<TamsoPlayerController>()) curGravity = hero->curGravity;
  else if (RigidBody* b = rig2d.get()) curGravity = b->gravityScale;
  if (!cam) cam = Camera::main();
}

void CloundMap::MoveToSecretMap() {
  if (!HiddenBonusLevel::Present(HiddenBonusLevel::FALL, "the balloon flight")) {
    // Nowhere to arrive: the flight ends where it is and he drops back.
    if (GameController* gc = GameController::Instance) gc->gameState = GameController::RUNNING;
    return;
  }
  if (GameController* gc = GameController::Instance) gc->gameState = GameController::RUNNING;
  // In the area before its music is chosen, so the sky's own music plays.
  GameData::inSecretMap = true;
  if (SoundManager* s = SoundManager::Instance) s->SetSoundBGType();
  transform()->SetPosition({GameData::fallDownPos.x, 0, transform()->position().z});
  if (CameraFollow* c = CameraFollow::Instance) c->SetCameraHiddenMap();
  if (MapBackGround* m = MapBackGround::Instance) m->ShowBgSkyMap();
  exiting_ = false;
  EventLog::Emit("secret_area", "enter " + MapHidden::KindName(GameData::typeUnderMap));
}

void CloundMap::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || collision.gameObject->tag != Tags::TRUNK_EXIT) return;
  if (GameData::typeUnderMap != Constants::SKY_MAP || !GameData::inSecretMap || exiting_) return;
  ExitFromSecretMap();
  if (MapHidden* m = GetComponent<MapHidden>()) m->exitMapHidden = true;
}

void CloundMap::ExitFromSecretMap() {
  if (!HiddenBonusLevel::Present(HiddenBonusLevel::SPAWN, "the sky exit")) return;
  exiting_ = true;
  EventLog::Emit("secret_area", "exit " + MapHidden::KindName(GameData::typeUnderMap));
  if (BackGroundManager* bg = BackGroundManager::Instnace) bg->MoveBGParent();
  if (BGSounds* bg = BGSounds::Instance) bg->PlayMusic(bg->AudioClipBG());
  // The cloud is detached before the teleport; as a child it would travel back with the hero.
  if (GameObject* cloud = imgClound.get(); cloud && cloud->transform()->parent() == transform())
    cloud->transform()->SetParent(nullptr);
  MapHidden* hidden = GetComponent<MapHidden>();
  if (hidden) {
    hidden->ShowFade();
    hidden->PlayFade();
    // CameraFollow does not follow while this is set, so the view stays put during the teleport.
    hidden->check = true;
  }
  StartRoutine(Helper::StartAction([this] {
    if (MapHidden* m = GetComponent<MapHidden>()) {
      m->check = false;
      m->HideFade();
    }
  }, EXIT_FADE_END));
  transform()->SetPosition({GameData::spawnPos.x, 0, transform()->position().z});
  if (RigidBody* b = rig2d.get()) {
    // With no gravity or speed he hangs at the return point until the action at EXIT_LAND lets him
    // drop.
    b->gravityScale = 0;
    b->SetVelocity({0, 0});
  }
  StartRoutine(Helper::StartAction([this] {
    GameData::inSecretMap = false;
    exiting_ = false;
  }, EXIT_LEAVE));
  StartRoutine(Helper::StartAction([this] {
    if (RigidBody* b = rig2d.get()) b->gravityScale = curGravity;
    if (CameraFollow* c = CameraFollow::Instance) {
      Vec3 p = c->transform()->position();
      // The camera never follows to the left, so it is placed at the return point directly.
      // Clearing `check` afterwards lets it follow again from there.
      c->transform()->SetPosition({GameData::spawnPos.x, p.y, p.z});
    }
    if (MapHidden* m = GetComponent<MapHidden>()) m->check = false;
  }, EXIT_LAND));
}

/*
 * Carries the hero through pipes into a secret area and back. HiddenBonusLevel markers raise
 * isMoveMap or isExitMap, and SitDown then starts Enter or Exit. Each makes him a ghost behind the
 * pipe, sinks him with a tween and leaves the remaining steps to delayed routines. MoveMap
 * finishes an entry and ExitsHidenMap finishes an exit, giving back his colliders, gravity and
 * sorting. Since the steps are tied together only by their delays, those delays must keep their
 * order.
 */
#include "core/MapHidden.h"

#include <string>

#include "core/BGSounds.h"
#include "core/BackGroundManager.h"
#include "core/CameraFollow.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/Helper.h"
#include "core/HiddenBonusLevel.h"
#include "core/MapBackGround.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "player/EventLog.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace {

// Takes a member pointer, so a call names the clip before it is known whether a SoundBase exists;
// without one nothing plays.
void Sound(AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->*clip);
}

}  // namespace

std::string MapHidden::KindName(int kind) {
  switch (kind) {
    case Constants::HIDDEN_MAP: return "hidden";
    case Constants::UNDER_HIDDEN_MAP: return "under_hidden";
    case Constants::UNDER_WATER_MAP: return "under_water";
    case Constants::SKY_MAP: return "sky";
    default: return std::to_string(kind);
  }
}

void MapHidden::Start() {
  // Must come first, because the fallback below reads rig2d.
  TakeReferences();
  // His normal gravity, which every passage returns to.
  if (TamsoPlayerController* hero = Hero()) curGravity = hero->curGravity;
  else if (RigidBody* b = rig2d.get()) curGravity = b->gravityScale;
}

// Fills only references that are still empty, so values set beforehand win. SitDown calls it again
// to pick up a backdrop or camera that did not exist at Start.
void MapHidden::TakeReferences() {
  if (!rig2d) rig2d = GetComponent<RigidBody>();
  if (TamsoPlayerController* hero = GetComponent<TamsoPlayerController>()) {
    if (!body) body = hero->_boxCollision;
    if (!circle) circle = hero->circle2D;
    if (!imgStarPlayer) imgStarPlayer = hero->ShieldImage;
    if (!body) {
      // Trigger boxes are passed over; of several solid ones the last becomes the body.
      for (BoxCollider* b : GetComponents<BoxCollider>())
        if (!b->isTrigger) body = b;
    }
  }
  if (!box) box = GetComponent<BoxCollider>();
  if (!circle) circle = GetComponent<CircleCollider>();
  if (!map) map = MapBackGround::Instance;
  if (!cam) cam = Camera::main();
}

TamsoPlayerController* MapHidden::Hero() const { return GetComponent<TamsoPlayerController>(); }

bool MapHidden::HeroDead() const {
  // Death may be recorded on the controller or on PlayerDie, and either one is enough.
  if (TamsoPlayerController* h = Hero(); h && h->IsDead()) return true;
  PlayerDie* d = GetComponent<PlayerDie>();
  return d && d->die;
}

bool MapHidden::BigOrShielded() const { return GameData::playerHasMush || GameData::playerHasSheild; }

void MapHidden::FixedUpdate() {
  if (!isMoveMap) return;
  // The head height depends on his size. If the pipe's top is at 2 and his head at 1.5, the flag
  // is set; it then stays set until ExitsHidenMap clears it.
  posYplayer = transform()->position().y + (GameData::playerHasMush ? HEAD_BIG : HEAD_SMALL);
  if (posYtrunk >= posYplayer) notDieSitDownTrunk = true;
}

// --- the fade panel ------------------------------------------------------------

void MapHidden::ShowFade() {
  if (Animator* a = animpanelChangeFade.get()) {
    a->gameObject()->SetActive(true);
    a->Play("Idle");
  }
}

void MapHidden::PlayFade() {
  if (Animator* a = animpanelChangeFade.get()) {
    a->gameObject()->SetActive(true);
    a->Play("FadeUI");
  }
}

void MapHidden::HideFade() {
  if (Animator* a = animpanelChangeFade.get()) a->gameObject()->SetActive(false);
}

// --- the hero's look and colliders during a passage -----------------------------

void MapHidden::FiguresBehindPipe(bool behind) {
  TamsoPlayerController* hero = Hero();
  if (!hero) return;
  // "Default" comes before "TamsoPlayer" in the sorting layers, so it is drawn further back. In
  // both states the hat's order is one above the body's.
  const char* layer = behind ? "Default" : "TamsoPlayer";
  if (SpriteRenderer* r = hero->meshBodyPlayer.get()) {
    r->SetSortingLayerName(layer);
    r->sortingOrder = behind ? -1 : 0;
  }
  if (SpriteRenderer* r = hero->spriteHat.get()) {
    r->SetSortingLayerName(layer);
    r->sortingOrder = behind ? 0 : 1;
  }
}

void MapHidden::ShowShieldStar() {
  if (GameObject* star = imgStarPlayer.get()) star->SetActive(GameData::playerHasSheild);
}

void MapHidden::Ghost(bool on) {
  // A repeated call must change nothing: a second Ghost(true) would record the colliders as
  // triggers already, and they would never turn solid again.
  if (on == ghost_) return;
  RigidBody* b = rig2d.get();
  if (on) {
    if (GameObject* star = imgStarPlayer.get()) star->SetActive(false);
    if (b) {
      b->gravityScale = 0;
      // Without gravity or leftover speed, the tween alone moves him.
      b->SetVelocity({0, 0});
    }
    if (transform()->childCount() > 0)
      for (Transform* c : transform()->GetChild(0)->children()) c->gameObject()->SetActive(false);
    // Each collider keeps its own kind to return to: the head box is a
    // trigger from the start and stays one.
    savedTriggers_.clear();
    for (Collider* c : {static_cast<Collider*>(box.get()), static_cast<Collider*>(body.get()),
                        static_cast<Collider*>(circle.get())}) {
      if (!c) continue;
      // Box and body can be the same collider, as TakeReferences may find one box for both. A
      // second record would hold the trigger state just set and, restored last, would leave the
      // collider a trigger.
      bool seen = false;
      for (const SavedTrigger& s : savedTriggers_) seen |= s.collider.get() == c;
      if (seen) continue;
      savedTriggers_.push_back({Ref<Collider>(c), c->isTrigger});
      c->isTrigger = true;
    }
  } else {
    if (b) b->gravityScale = curGravity;
    if (transform()->childCount() > 0) {
      Transform* first = transform()->GetChild(0);
      for (int i = 0; i < 4 && i < first->childCount(); ++i) first->GetChild(i)->gameObject()->SetActive(true);
    }
    for (const SavedTrigger& s : savedTriggers_)
      if (Collider* c = s.collider.get()) c->isTrigger = s.isTrigger;
    savedTriggers_.clear();
  }
  ghost_ = on;
}

// --- entering -------------------------------------------------------------------

void MapHidden::SitDown() {
  TakeReferences();
  RigidBody* b = rig2d.get();
  // Any movement at all refuses the crouch, as does a missing rigid body.
  if (!b || b->velocity().x != 0 || b->velocity().y != 0) return;
  // One passage at a time: a second crouch while sinking changes nothing.
  if (checkSitSDowmTrunk || check || HeroDead()) return;
  TamsoPlayerController* hero = Hero();
  if (!GameData::inSecretMap && isMoveMap && !(hero && hero->isSit)) {
    // The destination is checked before any state changes, so a level without the marker leaves
    // him standing as he was. An entry needs FALL because MoveMap drops him there; an exit needs
    // SPAWN because he rises there.
    if (HiddenBonusLevel::Present(HiddenBonusLevel::FALL, "the pipe entrance")) Enter();
  } else if (isExitMap) {
    if (HiddenBonusLevel::Present(HiddenBonusLevel::SPAWN, "the exit pipe")) Exit();
  }
}

void MapHidden::Enter() {
  if (CircleCollider* c = circle.get()) c->SetEnabled(false);
  if (GameData::typeUnderMap == Constants::UNDER_WATER_MAP) {
    if (RigidBody* b = rig2d.get()) b->gravityScale = WATER_GRAVITY;
    underWater = true;
  }
  if (BackGroundManager* bg = BackGroundManager::Instnace) {
    Vec3 c = cam ? cam->transform()->position() : Vec3{};
    // Noted before BeforeMoveToHidenMap, which may already switch the camera to the area.
    bg->currentCam = {c.x, c.y};
  }
  // Blocks further crouches until MoveMap clears it.
  checkSitSDowmTrunk = true;
  BeforeMoveToHidenMap();
  StartRoutine(Helper::StartAction([this] {
    ShowFade();
    PlayFade();
  }, FADE_DELAY));
  if (BGSounds* bg = BGSounds::Instance) bg->PlayMusic(bg->underground_bonus);
  // The sinking has to be over to the eye by the time this runs, since MoveMap ends it and jumps
  // to the area.
  StartRoutine(Helper::StartAction([this] {
    Vec3 p = transform()->position();
    transform()->SetPosition({GameData::enterPos.x, p.y, p.z});
    MoveMap();
  }, MOVE_DELAY));
}

void MapHidden::BeforeMoveToHidenMap() {
  FiguresBehindPipe(true);
  Ghost(true);
  Vec3 p = transform()->position();
  // A single step, not a loop: at a speed of 2 and a frame of 0.02 s it moves him 0.04.
  // MoveTowards does not pass its target.
  transform()->SetPosition(Vec3::MoveTowards(p, Vec3{p.x, SINK_TARGET_Y, p.z}, SINK_SPEED * Time::deltaTime));
  Sound(&SoundBase::player_decrease);
  // This path skips the tween but not Enter's delayed steps. MoveMap still runs later and puts him
  // at the same place again, and its Ghost(false) then finds nothing to undo.
  if (transform()->position().y <= DEEP_Y) {
    // Already as deep as a pipe goes: straight into the area.
    transform()->SetPosition({GameData::fallDownPos.x, 0, p.z});
    GameData::inSecretMap = true;
    if (CameraFollow* c = CameraFollow::Instance) c->SetCameraHiddenMap();
    FiguresBehindPipe(false);
    Ghost(false);
    if (GameObject* star = imgStarPlayer.get()) star->SetActive(false);
    return;
  }
  // A big or shielded hero sinks by a different distance from a small one.
  Tween::MoveBy(transform(), {0, -(BigOrShielded() ? SINK_BIG : SINK_SMALL), 0}, SINK_TIME)->SetTarget(transform());
}

void MapHidden::MoveMap() {
  // A hero who died in the pipe is not moved into the area, and checkSitSDowmTrunk stays set.
  if (HeroDead()) return;
  // A sink tween still running could go on pulling him down after the jump.
  Tween::Kill(transform());
  if (CircleCollider* c = circle.get()) c->SetEnabled(true);
  if (MapBackGround* m = map.get() ? map.get() : MapBackGround::Instance) m->ShowBgHiddenMap();
  // The FALL marker supplies x alone; he starts at height 0.
  transform()->SetPosition({GameData::fallDownPos.x, 0, transform()->position().z});
  checkSitSDowmTrunk = false;
  GameData::inSecretMap = true;
  if (CameraFollow* c = CameraFollow::Instance) c->SetCameraHiddenMap();
  FiguresBehindPipe(false);
  ShowShieldStar();
  Ghost(false);
  // Lowered here without waiting for the marker's OnTriggerExit, so FixedUpdate stops measuring
  // him against the pipe he has left.
  isMoveMap = false;
  EventLog::Emit("secret_area", "enter " + KindName(GameData::typeUnderMap));
  StartRoutine(Helper::StartAction([this] { HideFade(); }, FADE_HIDE_DELAY));
  if (BackGroundManager* bg = BackGroundManager::Instnace) bg->MoveBGParent();
  if (SoundManager* s = SoundManager::Instance) s->SetSoundBGType();
}

// --- leaving --------------------------------------------------------------------

void MapHidden::Exit() {
  if (CircleCollider* c = circle.get()) c->SetEnabled(false);
  Sound(&SoundBase::player_decrease);
  if (CameraFollow* c = CameraFollow::Instance) c->stop = false;
  checkSitSDowmTrunk = true;
  // A second lock beside checkSitSDowmTrunk; ExitsHidenMap releases both.
  check = true;
  EventLog::Emit("secret_area", "exit " + KindName(GameData::typeUnderMap));
  BeforeExitMap();
  ShowFade();
  StartRoutine(Helper::StartAction([this] { PlayFade(); }, EXIT_FADE_PLAY));
  exitMapHidden = true;
  if (BGSounds* bg = BGSounds::Instance) bg->PlayMusic(bg->AudioClipBG());
  StartRoutine(Helper::StartAction([] {
    // Once this is false, MapBackGround stops following the camera outside the boss map. It is
    // cleared before the camera jumps, so the backdrop stays behind in the area.
    GameData::inSecretMap = false;
    if (CameraFollow* c = CameraFollow::Instance) {
      Vec3 p = c->transform()->position();
      c->transform()->SetPosition({GameData::spawnPos.x, p.y, p.z});
    }
  }, EXIT_CAMERA));
  // Has to start after BeforeExitMap's sink has completed, because that completion places him
  // below the spawn point. With spawn y 3 he starts at 2 and rises to 3, plus RISE_BIG_EXTRA when
  // big or shielded.
  StartRoutine(Helper::StartAction([this] {
    const float top = GameData::spawnPos.y + (BigOrShielded() ? RISE_BIG_EXTRA : 0);
    Tween::MoveY(transform(), top, EXIT_RISE_TIME)->SetTarget(transform());
  }, EXIT_RISE));
  StartRoutine(Helper::StartAction([] { Sound(&SoundBase::pipe_enter); }, EXIT_PIPE_SOUND));
  // Has to come after the rise, or his colliders would turn solid while he is still inside the
  // pipe.
  StartRoutine(Helper::StartAction([this] { ExitsHidenMap(); }, EXIT_DONE));
}

void MapHidden::BeforeExitMap() {
  if (BackGroundManager* bg = BackGroundManager::Instnace) bg->MoveBGParent();
  if (MapBackGround* m = map.get() ? map.get() : MapBackGround::Instance)
    if (m->img) m->img->sortingOrder = -5;
  FiguresBehindPipe(true);
  Ghost(true);
  Tween::MoveBy(transform(), {0, -EXIT_SINK, 0}, EXIT_SINK_TIME)
      ->SetTarget(transform())
      .OnComplete([this] {
        // The jump waits for the sink to finish, so he is seen going down the exit pipe first.
        transform()->SetPosition({GameData::spawnPos.x, GameData::spawnPos.y - 1, transform()->position().z});
        isExitMap = false;
      });
}

void MapHidden::ExitsHidenMap() {
  if (CircleCollider* c = circle.get()) c->SetEnabled(true);
  // The entry lock is released here too, since Exit sets it again.
  notDieSitDownTrunk = checkSitSDowmTrunk = underWater = false;
  HideFade();
  ShowShieldStar();
  FiguresBehindPipe(false);
  Ghost(false);
  if (TamsoPlayerController* hero = Hero())
    if (Animator* a = hero->anim.get(); a && a->controller()) {
      // Each parameter is looked up first, so a controller without swimming is left alone.
      if (a->controller()->FindParameter("swim")) a->SetFloat("swim", 0);
      if (a->controller()->FindParameter("hasSwim")) a->SetBool("hasSwim", false);
    }
  // Released last, when his colliders and look are back, so that a new passage starts from a
  // restored hero.
  check = false;
}

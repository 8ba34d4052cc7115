#include "world/DestroyableObject.h"

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "level/MapObjectActive.h"
#include "player/Bullet.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void DestroyableObject::Start() {
  if (isBone) return;
  if (!isEgg)
    if (RigidBody* b = GetComponent<RigidBody>()) b->gravityScale = 0;
}

void DestroyableObject::Fade(float seconds) {
  GameData::FadeTo(0, seconds, gameObject());
  if (seconds <= 0) gameObject()->SetActive(false);
}

void DestroyableObject::Update() {
  if (isBone || isEgg || isFallDown) return;
  if (!rolling_) {
    Camera* cam = Camera::main();
    const float ahead = cam ? transform()->position().x - cam->transform()->position().x : 0;
    // The camera right of it in a secret area has gone there from the main
    // course, not past it.
    if (ahead > WAKE_AHEAD || (GameData::inSecretMap && ahead < -WAKE_AHEAD)) return;
    rolling_ = true;
  }
  if (RigidBody* b = GetComponent<RigidBody>()) b->SetVelocity({vDir > 0 ? -ROLL_SPEED : ROLL_SPEED, 0});
  Vec3 e = transform()->localEulerAngles();
  e.z += 90 * std::min(1.0f, 4 * Time::deltaTime);
  transform()->SetLocalEulerAngles(e);

  const bool snowball = gameObject()->name.find("snowball") != std::string::npos;
  GameController* gc = GameController::Instance;
  const bool leftOfController = gc && transform()->position().x < gc->transform()->position().x;
  if (snowball && !leftOfController) return;
  if (auto* a = GetComponent<MapObjectActive>()) a->isActive = true;
  // One fade from the first such frame: starting it again every frame would
  // not end it any sooner.
  if (fading_) return;
  fading_ = true;
  Fade(FADE_TIME);
}

void DestroyableObject::OnTriggerEnter(Collider* other) {
  if (isBone || !other) return;
  GameObject& g = *other->gameObject();
  if (g.tag == Tags::BULLET) {
    if (isFallDown) return;
    isFallDown = true;
    if (RigidBody* b = GetComponent<RigidBody>()) {
      b->SetVelocity({0, 0});
      b->gravityScale = HIT_GRAVITY;
    }
    // The hero's bullet is a pooled one: it ends as it does on any foe
    // rather than keep a stopped, falling body into its next shot.
    if (Bullet* bullet = g.GetComponent<Bullet>()) bullet->Explore();
    Fade(HIT_FADE_TIME);
  } else if (g.tag == Tags::TRUNK) {
    gameObject()->SetActive(false);
  } else if (g.tag == Tags::CAMERA_BORDER) {
    // Gone when it leaves the view at its left edge, behind the hero; it
    // comes into view across the right one.
    Camera* cam = Camera::main();
    if (!cam || g.transform()->position().x < cam->transform()->position().x) Fade(0);
  } else if (g.tag == Tags::PLAYER) {
    if (GameData::playerHasSheild) return;
    auto* hero = g.GetComponent<TamsoPlayerController>();
    if (!hero || hero->immotal || hero->IsDead()) return;
    if (!GameData::playerHasMush) {
      if (PlayerDie* die = hero->playerDie.get()) die->Die("rolling");
      return;
    }
    Physics::IgnoreLayerCollision(TamsoPlayerController::LAYER_HERO, Layers::CONTACT_HAZARD, true);
    hero->immotal = true;
    if (FunctionItem* item = hero->item.get()) item->SetPlayerNormal();
    else GameData::playerHasMush = GameData::playerCanShoot = false;
  }
}

/*
 * Draws a beam from this object to a movable end point and hurts a hero who crosses it. Update
 * tests the line against hero and map, pulls the end back to a map hit, places the visuals, then
 * moves the end left for the next frame. The end point's position carries the beam's state between
 * frames; Awake saves its start for ResetPos.
 */
#include "world/LaserBeam.h"

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "world/Trap.h"

using namespace engine;

void LaserBeam::Awake() {
  if (transform()->childCount() > 0) trEndPoint = transform()->GetChild(0);
  if (Transform* e = trEndPoint.get()) startEndPoint = e->position();
  if (!line) line = GetComponent<LineRenderer>();
}

void LaserBeam::Start() {
  if (LineRenderer* l = line.get()) {
    l->SetWidth(WIDTH);
    if (l->positionCount() < 2) l->SetPositionCount(2);
  }
}

void LaserBeam::Update() {
  Transform* end = trEndPoint.get();
  LineRenderer* l = line.get();
  if (!end) return;
  const Vec3 from = transform()->position();
  if (l) l->SetPosition(0, from);
  Vec3 to = end->position();

  auto heroHit = Physics::Linecast({from.x, from.y}, {to.x, to.y}, lmPlayer);
  auto mapHit = Physics::Linecast({from.x, from.y}, {to.x, to.y}, lmMap);
  if (heroHit) {
    auto* hero = heroHit->gameObject ? heroHit->gameObject->GetComponentInParent<TamsoPlayerController>() : nullptr;
    if (!hero) hero = Trap::Hero();
    if (hero && !hero->immotal && !hero->IsDead()) {
      if (GameData::playerCanShoot || GameData::playerHasMush) {
        // Set with the power loss, so the beam still touching him next frame does not kill him.
        hero->immotal = true;
        if (FunctionItem* item = hero->item.get()) item->SetPlayerNormal();
        else GameData::playerHasMush = GameData::playerCanShoot = false;
      } else if (PlayerDie* die = hero->playerDie.get()) {
        die->Die("laser");
      }
    }
  }
  if (mapHit) {
    to = {mapHit->point.x, mapHit->point.y, to.z};
    end->SetPosition(to);
  }
  if (l) l->SetPosition(1, to);
  if (Transform* vfx = trVFXEnd.get()) vfx->SetPosition(to);
  if (!sweeping_) {
    Camera* cam = Camera::main();
    const float ahead = cam ? from.x - cam->transform()->position().x : 0;
    if (ahead > WAKE_AHEAD || (GameData::inSecretMap && ahead < -WAKE_AHEAD)) return;
    // Stays set from here on; ResetPos moves the end back but does not stop the sweep.
    sweeping_ = true;
  }
  // The target is taken afresh from the current end, so the sweep does not run out: at speed 3.5 a
  // 0.02 s frame moves it 0.07.
  end->SetPosition(Vec3::MoveTowards(to, {to.x - SWEEP, to.y, to.z}, speed * Time::deltaTime));
}

void LaserBeam::ResetPos() {
  Transform* end = trEndPoint.get();
  if (!end) return;
  end->SetPosition(startEndPoint);
  if (LineRenderer* l = line.get()) l->SetPosition(1, startEndPoint);
}

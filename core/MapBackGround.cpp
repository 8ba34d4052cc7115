/*
 * Chooses the backdrop sprite and keeps it over the camera's view. Start picks a picture from the
 * map types and revive state in GameData, or switches the renderer off. Later MapHidden calls
 * ShowBgHiddenMap when the hero drops into an area, and LateUpdate follows the camera for as long
 * as inSecretMap or the boss map holds.
 */
#include "core/MapBackGround.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void MapBackGround::Awake() {
  SceneSingleton::Set(this, Instance, "MapBackGround");
  if (!img) img = gameObject()->GetComponent<SpriteRenderer>();
}

void MapBackGround::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

void MapBackGround::Start() {
  SceneSingleton::Set(this, Instance, "MapBackGround");
  if (!player && TamsoPlayerController::Instance) player = TamsoPlayerController::Instance->transform();
  if (!img) img = gameObject()->GetComponent<SpriteRenderer>();
  if (!img) {
    Log::ErrorOnce("MapBackGround: '" + gameObject()->name + "' has no sprite renderer; no backdrop shows");
    return;
  }

  // Secret-area pictures are chosen here when play resumes inside the area, after a revival or at
  // a checkpoint. An ordinary entry gets its picture later, from MapHidden::MoveMap.
  const int kind = GameData::typeUnderMap;
  std::string chosen;
  if (GameData::typeMap == Constants::BOSS_MAP) {
    chosen = sprBossMap;
  } else if (GameData::inSecretMap && (GameData::hasUseRevival || GameData::isCheckPoint)) {
    if (kind == Constants::UNDER_WATER_MAP) chosen = sprUnderWatter;
    else if (kind == Constants::UNDER_HIDDEN_MAP) chosen = sprHiddenMap;
    else if (kind == Constants::SKY_MAP && GameData::hasUseRevival) chosen = sprSkyMap;
  }
  sprCurrentMap = chosen;
  if (chosen.empty()) {
    img->SetEnabled(false);
  } else {
    Show(chosen);
  }
  FollowCamera();
}

void MapBackGround::LateUpdate() {
  if (GameData::typeMap == Constants::BOSS_MAP || GameData::inSecretMap) FollowCamera();
}

void MapBackGround::FollowCamera() {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec3 c = cam->transform()->position();
  Vec3 p = transform()->position();
  // The backdrop keeps its own z, so its depth does not change with the camera's.
  transform()->SetPosition({c.x, c.y, p.z});
  // Cover the whole view whatever the screen's shape.
  SpriteRenderer* r = img.get();
  if (!r || !SpriteLibrary::Has(r->sprite())) return;
  const Sprite* s = SpriteLibrary::Get(r->sprite());
  // The larger ratio wins so that neither side leaves a gap: a 16 by 9 view over an 8 by 6 sprite
  // gives 2 and 1.5, so the scale is 2. It does not go below 1.
  float scale = std::max({1.0f, cam->visibleWidth() / s->width, cam->visibleHeight() / s->height});
  transform()->SetLocalScale({scale, scale, 1});
}

void MapBackGround::Show(const std::string& sprite) {
  SpriteRenderer* r = img.get();
  if (!r) return;
  r->SetSprite(sprite);
  r->SetEnabled(true);
}

void MapBackGround::ShowBgHiddenMap() {
  const int kind = GameData::typeUnderMap;
  if (kind == Constants::UNDER_WATER_MAP) {
    Show(sprUnderWatter);
    // Stays in force until MapHidden::BeforeExitMap sets the order to -5.
    if (SpriteRenderer* r = img.get()) r->sortingOrder = 1;
  } else if (kind == Constants::UNDER_HIDDEN_MAP || kind == Constants::HIDDEN_MAP) {
    Show(sprHiddenMap);
  }
}

void MapBackGround::ShowBgSkyMap() {
  if (GameData::typeUnderMap == Constants::SKY_MAP) Show(sprSkyMap);
}

void MapBackGround::ShowBgBossMap() {
  if (GameData::typeMap == Constants::BOSS_MAP) Show(sprBossMap);
}

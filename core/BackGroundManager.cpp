/*
 * Dresses the background layers in the level's theme and keeps two layers scrolling by moving
 * existing tiles around. Start finds the camera and the hero and sets the sprites; LateUpdate then
 * compares the hero's x with the tiles, steps them forward, drifts the second layer and steps them
 * back. The order of siblings is the state here: child 0 is the left tile and child 1 the right
 * one, and both steps keep it so. Moves of the whole background go through the parent transform,
 * which leaves the tiles' local offsets alone.
 */
#include "core/BackGroundManager.h"

#include "core/CameraFollow.h"
#include "core/Constants.h"
#include "core/FollowPlayer.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

// The map constants are not in list order, so each is mapped by hand: MAP_DESERT is 10 but takes
// entry 2. BOSS_MAP has no case and gives -1, which makes SetTheme return at once.
int BackGroundManager::ThemeEntry(int typeMap) {
  switch (typeMap) {
    case Constants::MAP_SPRING: return 0;
    case Constants::MAP_WINTER: return 1;
    case Constants::MAP_DESERT: return 2;
    case Constants::MAP_DUNGOEN: return 3;
    case Constants::MAP_GHOST_CASTLE: return 4;
    case Constants::MAP_WEDDING_CASTLE: return 5;
    case Constants::MAP_WINTER_NOEL: return 6;
    default: return -1;
  }
}

void BackGroundManager::Awake() { SceneSingleton::Set(this, Instnace, "BackGroundManager"); }

void BackGroundManager::OnDestroy() {
  SceneSingleton::Clear(this, Instnace);
}

// LateUpdate calls this again each frame, so a hero who appears after Start is still picked up. A
// reference that is already set is kept.
void BackGroundManager::TakeHero() {
  if (!player && TamsoPlayerController::Instance) player = TamsoPlayerController::Instance->transform();
}

void BackGroundManager::Start() {
  SceneSingleton::Set(this, Instnace, "BackGroundManager");
  Camera* cam = Camera::main();
  if (!camFollow) camFollow = cam ? cam->gameObject()->GetComponent<CameraFollow>() : CameraFollow::Instance;
  if (!camFollow) camFollow = CameraFollow::Instance;
  TakeHero();
  if (Transform* hero = player.get()) curentPosPlayer = hero->position().x;

  // Layers that stand still on screen follow the camera: line them up with it.
  if (cam) {
    for (FollowPlayer* f : gameObject()->GetComponentsInChildren<FollowPlayer>(true)) {
      // A layer that already has a target keeps both the target and its position.
      if (f->player) continue;
      Vec3 p = f->transform()->position();
      p.x = cam->transform()->position().x;
      f->transform()->SetPosition(p);
      f->player = cam->gameObject();
    }
  }

  SetTheme();
  if (GameData::typeUnderMap == Constants::UNDER_WATER_MAP || GameData::typeUnderMap == Constants::UNDER_HIDDEN_MAP)
    checkMapBGMove = true;
  if (GameData::typeMap == Constants::BOSS_MAP) {
    for (const Ref<Transform>& layer : objImg) {
      if (!layer) continue;
      for (SpriteRenderer* r : layer->gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) r->SetEnabled(false);
    }
  }
}

void BackGroundManager::SetTheme() {
  int entry = ThemeEntry(GameData::typeMap);
  if (entry < 0) return;
  // The Christmas theme is entry 6, so it needs a list of at least seven; a shorter list leaves
  // the sprites as placed instead of reading past the end.
  if (entry >= int(lst.size())) {
    Log::ErrorOnce("BackGroundManager: no theme entry " + std::to_string(entry) + " for map type " +
                   std::to_string(GameData::typeMap) + "; the placed sprites stay");
    return;
  }
  const SpirteImage& theme = lst[entry];
  for (size_t i = 0; i < objImg.size(); ++i) {
    Transform* layer = objImg[i].get();
    // A layer with no matching picture in the theme keeps its own sprite.
    if (!layer || i >= theme.imgBg.size()) continue;
    for (int c = 0; c < 2 && c < layer->childCount(); ++c) {
      Transform* tile = layer->GetChild(c);
      if (auto* r = tile->gameObject()->GetComponent<SpriteRenderer>()) r->SetSprite(theme.imgBg[i]);
      // The wedding castle's first layer sits higher.
      if (GameData::typeMap == Constants::MAP_WEDDING_CASTLE && i == 0) {
        Vec3 local = tile->localPosition();
        tile->SetLocalPosition({tile->position().x, 4.8f, local.z});
      }
    }
  }
}

void BackGroundManager::LateUpdate() {
  TakeHero();
  Transform* hero = player.get();
  if (!hero) return;
  float heroX = hero->position().x;
  // Positions inside a secret area do not count toward the furthest x.
  if (heroX > curentPosPlayer && !GameData::inSecretMap) curentPosPlayer = heroX;

  PlayerDie* die = PlayerDie::Instance;
  // A PlayerDie on the hero himself takes precedence over the singleton.
  if (PlayerDie* own = hero->gameObject()->GetComponent<PlayerDie>()) die = own;
  if (die && die->die) return;
  if (checkMapBGMove) return;
  if (auto* c = hero->gameObject()->GetComponent<TamsoPlayerController>(); c && c->isAutoMove) return;
  CameraFollow* cam = camFollow.get();
  if (!cam || !cam->checkMove) return;
  // Tiles wait until the hero has caught up with the camera's x.
  if (heroX < cam->transform()->position().x) return;

  Leapfrog(layer1.get(), heroX);
  Leapfrog(layer2.get(), heroX);
  if (Transform* far = layer2.get()) {
    Vec3 p = far->localPosition();
    // Scaled by the frame time: at speed 1, a frame of 0.02 s drifts the layer 0.02 units.
    p.x += speedMove2 * Time::deltaTime;
    far->SetLocalPosition(p);
  }
  // The drift carries the tiles right of a hero standing still: wrap them round.
  WrapBack(layer1.get(), heroX);
  WrapBack(layer2.get(), heroX);
}

// With tiles at 0 and 20.4 and the hero at -1, the right tile goes to -20.4 and becomes child 0,
// so the children still run left to right.
void BackGroundManager::WrapBack(Transform* layer, float heroX) {
  if (!layer || layer->childCount() < 2) return;
  Transform* first = layer->GetChild(0);
  Transform* second = layer->GetChild(1);
  if (heroX >= first->position().x) return;
  Vec3 p = second->localPosition();
  p.x = first->localPosition().x - TILE_WIDTH;
  second->SetLocalPosition(p);
  second->SetAsFirstSibling();
}

// With tiles at 0 and 20.4 and the hero at 21, the left tile goes to 40.8 and becomes the last
// child. The hero is compared in world x but the tile is placed in local x. One call moves one
// tile, so a long jump by the hero takes several frames to catch up.
void BackGroundManager::Leapfrog(Transform* layer, float heroX) {
  if (!layer || layer->childCount() < 2) return;
  Transform* first = layer->GetChild(0);
  Transform* second = layer->GetChild(1);
  if (heroX <= second->position().x) return;
  Vec3 p = first->localPosition();
  p.x = second->localPosition().x + TILE_WIDTH;
  first->SetLocalPosition(p);
  first->SetAsLastSibling();
}

void BackGroundManager::MoveBGParent() {
  Transform* firstLayer = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  Transform* firstTile = firstLayer && firstLayer->childCount() > 0 ? firstLayer->GetChild(0) : nullptr;
  if (!firstTile) {
    Log::ErrorOnce("BackGroundManager: '" + gameObject()->name + "' has no layer with a tile to place");
    return;
  }
  Vec3 p = transform()->position();
  // The parent is shifted by the distance the tile lacks. With the parent at 5, the tile at 8 and
  // the spawn point at 100, the parent goes to 87, a shift of 82, and the tile ends at 90.
  p.x = GameData::spawnPos.x - firstTile->position().x - 10 + p.x;
  transform()->SetPosition(p);
}

bool BackGroundManager::LayersStill() const {
  // Before the first frame the flag is not set yet: read the level's kind.
  return checkMapBGMove || (!started() && (GameData::typeUnderMap == Constants::UNDER_WATER_MAP ||
                                           GameData::typeUnderMap == Constants::UNDER_HIDDEN_MAP));
}

void BackGroundManager::MoveToHero() {
  if (LayersStill()) return;
  TakeHero();
  Transform* hero = player.get();
  if (!hero) return;
  Vec3 p = transform()->position();
  p.x = hero->position().x;
  transform()->SetPosition(p);
}

void BackGroundManager::MoveBgRevive() { MoveToHero(); }

void BackGroundManager::MoveBgCheckPoint() { MoveToHero(); }

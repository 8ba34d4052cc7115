// Template of the level's scenery.
//
// "Prefabs/Background/BackGround": the themed layers and the backdrop. The
//   root stays put; its child "BackGround" carries BackGroundManager with four
//   layers: "Clouds" (drifts: layer2) and "Near" (layer1) scroll in the world,
//   "Far" and "Sky" stay level with the camera. The child "BackDrop" carries
//   MapBackGround. The layers show the level's theme from their first frame;
//   "Prefabs/Background/<key>" (key from BackgroundKeys()) places that theme's
//   sprites before then.
#include <string>
#include <vector>

#include "core/BackGroundManager.h"
#include "core/FollowPlayer.h"
#include "art/GameArt.h"
#include "core/MapBackGround.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr float CLOUDS_Y = 3.0f;
constexpr float CLOUD_DRIFT = 1.0f;  // units per second the clouds move right while the hero runs

// Sorting orders on the "Background" layer, back to front; the backdrop covers them all.
constexpr int ORDER_SKY = -40, ORDER_FAR = -30, ORDER_CLOUDS = -25, ORDER_NEAR = -20, ORDER_BACKDROP = 0;

std::vector<std::string> ThemeSprites(const std::string& key) {
  // In the order of the layers: clouds, near, far, sky.
  return {"bg_clouds_" + key, "bg_near_" + key, "bg_far_" + key, "bg_sky_" + key};
}

// A layer with its two tiles side by side at height y, the first at firstX.
Transform* AddLayer(Transform* parent, const char* name, float y, float firstX, const std::string& sprite, int order) {
  GameObject* layer = GameObject::Create(name, parent);
  for (int i = 0; i < 2; ++i) {
    GameObject* tile = GameObject::Create(std::string(name) + "_" + std::to_string(i), layer->transform());
    tile->transform()->SetLocalPosition({firstX + i * BACKGROUND_WIDTH, y, 0});
    auto* r = tile->AddComponent<SpriteRenderer>(sprite);
    r->SetSortingLayerName("Background");
    r->sortingOrder = order;
  }
  return layer->transform();
}

void BuildBackground(GameObject& root, const std::string& key) {
  GameObject* bg = GameObject::Create("BackGround", root.transform());
  // The manager comes before the layers so its start lines them up first.
  auto* manager = bg->AddComponent<BackGroundManager>();
  for (int i = 0; i < int(BackgroundKeys().size()); ++i) {
    const std::string& k = BackgroundKeys()[i];
    manager->lst.push_back(SpirteImage{k, i, ThemeSprites(k)});
  }
  std::vector<std::string> placed = ThemeSprites(key);
  Transform* clouds = AddLayer(bg->transform(), "Clouds", CLOUDS_Y, 0, placed[0], ORDER_CLOUDS);
  Transform* near = AddLayer(bg->transform(), "Near", 0, 0, placed[1], ORDER_NEAR);
  // Camera-level layers are centred on the view: one tile either side of it.
  Transform* far = AddLayer(bg->transform(), "Far", 0, -BACKGROUND_WIDTH / 2, placed[2], ORDER_FAR);
  Transform* sky = AddLayer(bg->transform(), "Sky", 0, -BACKGROUND_WIDTH / 2, placed[3], ORDER_SKY);
  far->gameObject()->AddComponent<FollowPlayer>();
  sky->gameObject()->AddComponent<FollowPlayer>();
  manager->objImg = {clouds, near, far, sky};
  manager->layer1 = near;
  manager->layer2 = clouds;
  manager->speedMove1 = 0;  // the near layer keeps pace with the ground
  manager->speedMove2 = CLOUD_DRIFT;

  GameObject* backdrop = GameObject::Create("BackDrop", root.transform());
  auto* r = backdrop->AddComponent<SpriteRenderer>("backdrop_boss");
  r->SetSortingLayerName("Background");
  r->sortingOrder = ORDER_BACKDROP;
  auto* map = backdrop->AddComponent<MapBackGround>();
  map->img = r;
  map->sprBossMap = "backdrop_boss";
  map->sprUnderWatter = "backdrop_underwater";
  map->sprHiddenMap = "backdrop_hidden";
  map->sprSkyMap = "backdrop_sky";
  map->sprVillage = "bg_far_spring";
  map->sprIce = "bg_far_winter";
  map->lstImgSpring = ThemeSprites("spring");
}

const bool registered = [] {
  Resources::RegisterTemplate("Prefabs/Background/BackGround",
                              [](GameObject& root) { BuildBackground(root, "spring"); });
  for (const std::string& key : BackgroundKeys())
    Resources::RegisterTemplate("Prefabs/Background/" + key,
                                [key](GameObject& root) { BuildBackground(root, key); });
  return true;
}();

}  // namespace

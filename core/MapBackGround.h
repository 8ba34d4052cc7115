#pragma once
// The full-screen backdrop of the boss map and the secret areas. It is off in
// the main course; the boss map and the secret-area entries switch it on.
// While the hero is in a secret area (or on the boss map) it stays in front of
// the camera; when he leaves, it stays behind in the area.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class MapBackGround : public engine::Behaviour {
 public:
  // Set when it wakes, cleared when it goes.
  static inline MapBackGround* Instance = nullptr;

  std::string sprBossMap, sprUnderWatter, sprHiddenMap, sprSkyMap;
  std::string sprVillage, sprIce;          // kept for the scene; nothing shows them
  std::vector<std::string> lstImgSpring;   // likewise
  engine::Ref<engine::SpriteRenderer> img;  // its own renderer when unset
  std::string sprCurrentMap;               // the sprite chosen at start (empty: none)
  engine::Ref<engine::Transform> player;    // the hero

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Kind 2: the under-water picture at sorting order 1; kinds 3 and 8: the hidden one.
  void ShowBgHiddenMap();
  // Kind 4: the sky picture.
  void ShowBgSkyMap();
  // Boss map: the castle picture.
  void ShowBgBossMap();
  // Under-water areas use ShowBgHiddenMap; this does nothing.
  void ShowBgUnderWaterMap() {}

 private:
  void Show(const std::string& sprite);
  void FollowCamera();
};

#pragma once
// The themed scenery behind a level. Each layer of `objImg` holds two tile
// children side by side; at start every tile gets its layer's sprite from the
// theme of the level. The two scrolling layers leapfrog their tiles as the
// hero runs on, and `layer2` drifts to the right so it lags behind the view.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class CameraFollow;

// One theme's sprites, one per layer of objImg, in layer order.
struct SpirteImage {
  std::string nameSprite;
  int id = 0;
  std::vector<std::string> imgBg;
};

class BackGroundManager : public engine::Behaviour {
 public:
  // Set when it wakes (so the level start can call it before the first frame).
  static inline BackGroundManager* Instnace = nullptr;
  // The same pointer under the usual singleton name.
  static inline BackGroundManager*& Instance = Instnace;

  // Distance a tile jumps ahead: the width of one tile.
  static constexpr float TILE_WIDTH = 20.4f;

  std::vector<SpirteImage> lst;  // per theme: spring, winter, desert, dungeon, ghost, wedding, Christmas
  std::vector<engine::Ref<engine::Transform>> objImg;  // the layers
  engine::Ref<engine::Transform> layer1, layer2;        // the scrolling layers
  float speedMove1 = 0, speedMove2 = 1;
  engine::Ref<engine::Transform> player;  // the hero; taken from the hero singleton when unset
  engine::Ref<CameraFollow> camFollow;
  bool checkMapBGMove = false;  // the layers stay still
  float curentPosPlayer = 0;    // the hero's furthest x so far
  engine::Vec2 currentCam;      // the camera position stored on entering a secret area

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Puts the first tile of the first layer 10 units left of GameData::spawnPos.
  void MoveBGParent();
  // Puts the background at the hero's x (unless the layers stay still).
  void MoveBgRevive();
  void MoveBgCheckPoint();

  // Index into lst for a map type, or -1 when the placed sprites stay.
  static int ThemeEntry(int typeMap);

 private:
  void SetTheme();
  void Leapfrog(engine::Transform* layer, float heroX);
  // Leapfrog backwards: tile 1 moves behind tile 0 once the hero is left of tile 0.
  void WrapBack(engine::Transform* layer, float heroX);
  void MoveToHero();
  bool LayersStill() const;
  void TakeHero();
};

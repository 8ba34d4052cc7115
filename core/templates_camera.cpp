// Template of the level's camera rig.
//
// "Prefabs/Camera/MainCamera": the main camera (tag "MainCamera", z -10,
//   half-height 4.8) with CameraFollow and its two edge boxes, "BoxLeft"
//   (solid) and "BoxRight" (a trigger until the boss arena closes it), both
//   tagged "CameraBorder" on kinematic bodies so they ride with the camera.
#include "core/CameraFollow.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr float CAMERA_Z = -10;
constexpr float VIEW_HALF_HEIGHT = 4.8f;
// Edge boxes: tall enough to wall the view from above the top down into the pits.
constexpr float BOX_HEIGHT = 20;
constexpr float BOX_OFFSET_Y = -5;  // the boxes hang from the screen's top corners

Transform* AddEdgeBox(GameObject& camera, const char* name, float width, bool trigger) {
  GameObject* box = GameObject::Create(name, camera.transform());
  box->tag = "CameraBorder";
  box->layer = Layers::CAMERA_BORDER;  // the finish walk lets the hero pass them
  auto* body = box->AddComponent<RigidBody>();
  body->bodyType = BodyType::Kinematic;
  auto* col = box->AddComponent<BoxCollider>(Vec2{width, BOX_HEIGHT});
  col->offset = {0, BOX_OFFSET_Y};
  col->isTrigger = trigger;
  return box->transform();
}

void BuildMainCamera(GameObject& root) {
  root.tag = "MainCamera";
  root.transform()->SetPosition({0, 0, CAMERA_Z});
  root.AddComponent<Camera>()->orthographicSize = VIEW_HALF_HEIGHT;
  Transform* left = AddEdgeBox(root, "BoxLeft", 1.0f, false);
  Transform* right = AddEdgeBox(root, "BoxRight", 0.4f, true);
  auto* follow = root.AddComponent<CameraFollow>();
  follow->boxLeft = left;
  follow->boxRight = right;
}

const bool registered = [] {
  Resources::RegisterTemplate("Prefabs/Camera/MainCamera", BuildMainCamera);
  return true;
}();

}  // namespace

// The bonus balloon ("Prefabs/Level/balloon") and its picture. The level
// scene holds one, inactive at its resting height, until a block releases it.
#include "art/ArtKit.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "world/Balloon.h"

using namespace engine;
using namespace art;

namespace {

// Builds the balloon's object tree and draws its sprite, both registered during static
// initialisation. The renderer finds the picture by the name "bonus_balloon", so that name must
// stay the same in the builder and in the drawing code.
constexpr Vec2 BALLOON_TRIGGER{0.9f, 1.6f};
constexpr Vec2 BALLOON_TRIGGER_OFFSET{0, -0.3f};
// Where the hero hangs: under the basket.
constexpr Vec3 SEAT{0, -1.1f, 0};

void BuildBalloon(GameObject& root) {
  root.layer = Layers::ITEM;
  auto* r = root.AddComponent<SpriteRenderer>("bonus_balloon");
  r->SetSortingLayerName("Items");
  auto* body = root.AddComponent<RigidBody>();
  // The body has no gravity, so the balloon does not drop by itself.
  body->gravityScale = 0;
  body->constraints = RigidbodyConstraints::FreezeRotation;
  auto* box = root.AddComponent<BoxCollider>(BALLOON_TRIGGER);
  // The trigger spans y from -1.1 to 0.5, so its lower edge meets the seat's height.
  box->offset = BALLOON_TRIGGER_OFFSET;
  box->isTrigger = true;
  GameObject* seat = GameObject::Create("Seat", root.transform());
  seat->transform()->SetLocalPosition(SEAT);
  root.AddComponent<Balloon>();
}

void RegisterSprites() {
  AddWorld("bonus_balloon", 0.9f, 1.5f, [](Painter& p) {
    // Painting order matters: the ropes come first, so that the balloon covers their upper ends
    // and the basket, drawn last, their lower ones.
    p.StrokePolygon(std::vector<PointF>{{0.3f, 0.85f}, {0.38f, 1.22f}}, 0.03f, INK, false);
    p.StrokePolygon(std::vector<PointF>{{0.6f, 0.85f}, {0.52f, 1.22f}}, 0.03f, INK, false);
    p.OutlineEllipse(0.45f, 0.45f, 0.4f, 0.42f, Color32::Hex(0xE8372E));
    p.FillEllipse(0.33f, 0.3f, 0.09f, 0.13f, Color32::Hex(0xF7A29A));
    p.OutlineRect(0.33f, 1.2f, 0.24f, 0.22f, Color32::Hex(0xA0692E));
  });
}

const Section section("secret", RegisterSprites);

const bool registered = [] {
  Resources::RegisterTemplate("Prefabs/Level/balloon", BuildBalloon);
  return true;
}();

}  // namespace

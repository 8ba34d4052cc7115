// The blocks' object trees and the debris template.
#include "world/templates.h"

#include <vector>

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BonusBlock.h"
#include "world/BrokenBlock.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/HiddenBlock.h"

using namespace engine;

namespace {

// The bump sensor under a brick: a thin strip the hero's head meets from below.
constexpr Vec2 SENSOR_SIZE{0.7f, 0.12f};
// The strip spans -0.58 to -0.46 while the brick ends at -0.5, so 0.08 of it sticks out below.
// Wholly inside the solid box it would be out of the hero's reach.
constexpr Vec2 SENSOR_OFFSET{0, -0.52f};

SpriteRenderer* Sprite(GameObject& g, const std::string& name) {
  auto* sr = g.AddComponent<SpriteRenderer>(name);
  sr->SetSortingLayerName("Platform");
  return sr;
}

// Four pieces: two upper, two lower, one of each flying to each side.
void BuildDebris(GameObject& root) {
  // The order matters, because the loop derives the flight from the index: even entries go left
  // and the first two go up. Piece 2, at (-0.25, -0.25), gets dir -1 and isUp false.
  const Vec3 at[] = {{-0.25f, 0.25f, 0}, {0.25f, 0.25f, 0}, {-0.25f, -0.25f, 0}, {0.25f, -0.25f, 0}};
  for (int i = 0; i < 4; ++i) {
    GameObject* piece = GameObject::Create("piece", root.transform());
    piece->transform()->SetLocalPosition(at[i]);
    auto* sr = piece->AddComponent<SpriteRenderer>("brick_piece");
    sr->SetSortingLayerName("Effect");
    auto* b = piece->AddComponent<BrokenBlock>();
    b->dir = i % 2 == 0 ? -1 : 1;
    b->isUp = i < 2;
    b->spr = {"brick_piece"};
  }
}

// Initialising this constant registers the template as a side effect; the value itself is not
// used.
const bool registered = [] {
  Resources::RegisterTemplate(BROKEN_BLOCK_TEMPLATE, BuildDebris);
  return true;
}();

}  // namespace

// The marker carries the look and the outer box, and a child of the same size carries the block's
// behaviour, with a pointer back to that box. A visible block is finished at the early return.
void BuildQuestionBlock(GameObject& marker, const std::string& suffix, bool hidden) {
  marker.tag = Tags::BLOCK;
  marker.layer = Layers::BLOCK;
  SpriteRenderer* look = Sprite(marker, "bonus_block_" + suffix);
  auto* rootBox = marker.AddComponent<BoxCollider>(Vec2(1, 1));

  GameObject* child = GameObject::Create("BonusBlock", marker.transform());
  child->tag = Tags::BLOCK;
  child->layer = Layers::BLOCK;
  auto* childBox = child->AddComponent<BoxCollider>(Vec2(1, 1));
  auto* block = child->AddComponent<BonusBlock>();
  block->isHiddenBlock = hidden;
  block->box = rootBox;
  block->spentSprite = "used_block_" + suffix;
  if (!hidden) return;

  // Invisible and passable until the hero jumps into it from below.
  rootBox->isTrigger = true;
  childBox->isTrigger = true;
  auto* h = marker.AddComponent<HiddenBlock>();
  // A layer is a number but this field is a mask, hence the shift to a single bit.
  h->lmPlayer = 1 << Layers::HERO;
  h->sprite = look;
  h->box = rootBox;
  h->bonusBlock = block;
  // Only the alpha goes to 0; the renderer and its sprite stay in place for HiddenBlock, which
  // holds the same renderer.
  look->color.a = 0;
}

void BuildBrick(GameObject& marker, const std::string& suffix) {
  marker.tag = Tags::BLOCK;
  marker.layer = Layers::BLOCK;
  auto* parent = marker.AddComponent<DestroyableBlockParent>();
  // Entry 0 must remain the plain brick, because the renderer below starts with it. The two lists
  // have four entries each and should keep equal lengths.
  parent->mySpr = {"brick_" + suffix, "used_block_" + suffix, "bonus_block_" + suffix, "platform_tile_" + suffix};
  parent->spr = {"used_block_" + suffix, "used_block_" + suffix, "used_block_" + suffix, "used_block_" + suffix};
  Sprite(marker, parent->mySpr[0]);
  marker.AddComponent<BoxCollider>(Vec2(1, 1));
  // The sensor is a child with its own trigger box, so the brick's box stays solid. It reaches the
  // brick's logic through the pointer set in the last line.
  GameObject* sensor = GameObject::Create("DestroyableBlock", marker.transform());
  sensor->tag = Tags::BLOCK;
  sensor->layer = Layers::BLOCK;
  auto* box = sensor->AddComponent<BoxCollider>(SENSOR_SIZE);
  box->offset = SENSOR_OFFSET;
  box->isTrigger = true;
  sensor->AddComponent<DestroyableBlock>()->destroyable = parent;
}

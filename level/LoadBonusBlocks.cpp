/*
 * Walks the direct children of its object at start and configures each as the kind of block that
 * objType names. Bonus and hidden kinds need only a BonusBlock on the marker's first child.
 * Destroyable ones read a sprite index and a bonus name from the marker's MapObject and write them
 * to the marker and its first child. Problems go to the log and do not stop the remaining markers.
 */
#include "level/LoadBonusBlocks.h"

#include <charconv>
#include <string>

#include "level/MapObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BonusBlock.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"

using namespace engine;

namespace {

GameObject* FirstChild(GameObject& g) {
  return g.transform()->childCount() > 0 ? g.transform()->GetChild(0)->gameObject() : nullptr;
}

void Report(const GameObject& marker, const std::string& what) {
  Log::Error("block marker '" + marker.name + "': " + what);
}

}  // namespace

void LoadBonusBlocks::Start() {
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) SetUpBlock(*t->GetChild(i)->gameObject());
}

bool LoadBonusBlocks::SetUpBlock(GameObject& marker) const {
  GameObject* first = FirstChild(marker);
  // Both kinds share the BonusBlock component and differ only in the hidden flag and the trigger.
  if (objType == BONUS || objType == HIDDEN) {
    BonusBlock* block = first ? first->GetComponent<BonusBlock>() : nullptr;
    if (!block) {
      Report(marker, "its first child has no BonusBlock");
      return false;
    }
    block->isHiddenBlock = objType == HIDDEN;
    if (objType == HIDDEN) {
      // The hero passes through a hidden block until it is revealed.
      if (BoxCollider* box = first->GetComponent<BoxCollider>()) box->isTrigger = true;
    }
    return true;
  }

  auto* parent = marker.GetComponent<DestroyableBlockParent>();
  auto* data = marker.GetComponent<MapObject>();
  if (!parent || !data) {
    Report(marker, "a destroyable block needs a DestroyableBlockParent and a MapObject");
    return false;
  }
  // A bad sprite index only clears this flag, so the bonus below is still set up although the
  // result is false.
  bool ok = true;
  int index = 0;
  const std::string& text = data->mapObjType;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The second test refuses trailing characters: "3" is read whole, while "3a" stops at the "a".
  // Empty text fails with an error code.
  if (ec != std::errc() || end != text.data() + text.size()) {
    Report(marker, "sprite index '" + text + "' is not a whole number; the sprite stays");
    ok = false;
  } else if (index < 0 || index >= static_cast<int>(parent->mySpr.size())) {
    Report(marker, "sprite index " + text + " is outside its " + std::to_string(parent->mySpr.size()) +
                       " sprites; the sprite stays");
    ok = false;
  } else {
    // Stored only once it is known to be within mySpr.
    parent->index_ = index;
    if (auto* sr = marker.GetComponent<SpriteRenderer>()) sr->SetSprite(parent->mySpr[index]);
  }

  DestroyableBlock* block = first ? first->GetComponent<DestroyableBlock>() : nullptr;
  if (!block) {
    Report(marker, "its first child has no DestroyableBlock");
    return false;
  }
  // No text means a block that can be destroyed at once and holds no bonus. With text, it holds
  // that bonus and starts out not destroyable.
  if (data->mapObjHealth.empty()) {
    block->isCanDestroy = true;
    block->_bonusType = DestroyableBlock::none;
  } else {
    block->_bonusType = DestroyableBlock::KindOf(data->mapObjHealth);
    block->isCanDestroy = false;
    block->bonusType = data->mapObjHealth;
    block->totalHit = Random::Range(3, 6);  // 3 to 5 bumps
  }
  return ok;
}

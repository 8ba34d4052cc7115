#include "player/FunctionItem.h"

#include <string>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace {
constexpr float BOX_RAISE = 0.5f;        // the head box goes up this much when big
constexpr float BODY_RAISE = 0.3f;       // the body box's centre goes up this much
constexpr float BODY_GROW = 0.5f;        // and it grows this much taller
constexpr int FLICKER_STEPS = 5;
}  // namespace

TamsoPlayerController* FunctionItem::Hero() const {
  if (player) return player.get();
  return GetComponent<TamsoPlayerController>();
}

Transform* FunctionItem::Model() const {
  Transform* t = transform();
  return t->childCount() > 1 ? t->GetChild(1) : nullptr;
}

void FunctionItem::Awake() {
  if (!player) player = GetComponent<TamsoPlayerController>();
  if (Transform* m = Model()) vScale = m->localScale();
  if (BoxCollider* b = box.get()) start = b->offset;
  if (BoxCollider* b = boxCollison.get()) {
    startColl = b->offset;
    sizeStart = b->size;
  }
}

void FunctionItem::SetPlayerNormal() {
  TamsoPlayerController* hero = Hero();
  if (hero && hero->isMoveToCastle) return;
  if (hero) hero->speed = SPEED_SMALL;
  GameData::playerCanShoot = false;
  GameData::playerHasMush = false;
  if (Transform* m = Model()) m->SetLocalScale(vScale);
  if (BoxCollider* b = box.get()) b->offset = start;
  if (BoxCollider* b = boxCollison.get()) {
    b->offset = startColl;
    b->size = sizeStart;
  }
}

void FunctionItem::SetPlayerHasMush() {
  if (gameObject()->activeInHierarchy()) StartRoutine(EatMush());
}

void FunctionItem::DoEatMush() { SetPlayerHasMush(); }

Routine FunctionItem::EatMush() {
  Transform* m = Model();
  if (!m) co_return;
  const float sx = vScale.x, sy = vScale.y, sz = vScale.z;
  const Vec3 big{BIG_SCALE * sx, BIG_SCALE * sx, sz};
  // Already big: nothing to grow.
  if (m->localScale().x == big.x) co_return;
  if (TamsoPlayerController* hero = Hero()) hero->speed = SPEED_BIG;
  Log::Info("eat mush" + std::to_string(m->localScale().x));
  // Offsets are set from the saved normal ones, so running this twice (a big
  // hero's level start does) never moves them further.
  if (BoxCollider* b = box.get()) b->offset = start + Vec2{0, BOX_RAISE};
  if (BoxCollider* b = boxCollison.get()) {
    b->offset = startColl + Vec2{0, BODY_RAISE};
    b->size = sizeStart + Vec2{0, BODY_GROW};
  }
  m->SetLocalScale({sx, sy, sz});
  for (int i = 0; i < FLICKER_STEPS; ++i) {
    co_await WaitForSeconds{wDoEatMush1};
    if (!GameData::playerHasMush) continue;
    if (Transform* mm = Model()) mm->SetLocalScale(i % 2 == 0 ? big : Vec3{sx, sy, sz});
  }
}

/*
 * Turns an unseen block solid when the hero jumps into it and bumps its bonus. Start finds the
 * parts and may switch on GameData::buyShowHidden, a flag shared by the hidden blocks, and
 * FixedUpdate follows one of two paths by it. With the flag off, the jump both reveals and bumps
 * the block; with it on, the block turns solid on its first fixed step and the jump only bumps it.
 * showedHidden keeps the bump from happening twice.
 */
#include "world/HiddenBlock.h"

#include <cmath>

#include "core/GameData.h"
#include "core/GameDataController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/AchievementController.h"
#include "player/TamsoPlayerController.h"
#include "world/BonusBlock.h"

using namespace engine;

float HiddenBlock::Alpha() const { return sprite ? sprite->color.a : 1; }

void HiddenBlock::SetAlpha(float a) {
  if (SpriteRenderer* sr = sprite.get()) sr->color.a = a;
}

void HiddenBlock::Start() {
  if (!bonusBlock && transform()->childCount() > 0)
    bonusBlock = transform()->GetChild(0)->gameObject()->GetComponent<BonusBlock>();
  if (!box) box = GetComponent<BoxCollider>();
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
  CheckAutoReveal();
  // Must follow CheckAutoReveal, which may just have set the flag that keeps the block visible.
  if (!GameData::buyShowHidden) SetAlpha(0);
}

void HiddenBlock::CheckAutoReveal() {
  if (GameData::level > AUTO_REVEAL_LAST_LEVEL || !canShow) return;
  GameDataController* gdc = GameDataController::Instance;
  if (!gdc || gdc->GetCountDieShowHidden(GameData::level) < AUTO_REVEAL_DEATHS) return;
  GameData::buyShowHidden = true;
  // A star stays a star; whatever else the block held becomes mush.
  if (BonusBlock* b = bonusBlock.get()) b->type = b->type == BonusBlock::star ? BonusBlock::star : BonusBlock::mush;
}

// The line just under the block meets an upward-moving hero no higher than it.
bool HiddenBlock::HeroJumpsIn(float range) const {
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (!hero || hero->IsDead()) return false;
  Vec3 p = transform()->position();
  if (std::fabs(hero->transform()->position().x - p.x) > range) return false;
  // For a block at y 2 the probe runs from 1.7 down to 1.65.
  auto hit = Physics::Linecast({p.x, p.y - 0.3f}, {p.x, p.y - 0.35f}, lmPlayer);
  if (!hit || !hit->gameObject || hit->gameObject->transform()->position().y > p.y) return false;
  RigidBody* body = hero->body();
  return body && body->velocity().y > 0;
}

void HiddenBlock::MakeSolid() {
  SetAlpha(1);
  if (SpriteRenderer* sr = sprite.get()) sr->SetEnabled(true);
  if (BoxCollider* b = box.get()) {
    b->isTrigger = false;
    b->SetEnabled(true);
  }
}

void HiddenBlock::Found() {
  showedHidden = true;
  if (BonusBlock* b = bonusBlock.get()) b->Bump();
  AchievementController::Report(TypeQuest::hiden_block);
}

void HiddenBlock::FixedUpdate() {
  if (!GameData::buyShowHidden) {
    // Without a sprite Alpha gives 1, so such a block does not respond on this path.
    if (showedHidden || Alpha() != 0 || !HeroJumpsIn(1.5f)) return;
    MakeSolid();
    Found();
    return;
  }
  if (!isCheckedHidden) {
    isCheckedHidden = true;
    MakeSolid();
  }
  if (showedHidden || !HeroJumpsIn(2)) return;
  if (Alpha() == 0) MakeSolid();
  Found();
}

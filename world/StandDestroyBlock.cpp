/*
 * Counts the time the hero stands on the block, swaps its sprite as the count passes each
 * threshold and deactivates it at the end. Landing sets `check` and takes the five probe readings;
 * FixedUpdate adds time only while `check` and at least one reading hold. OnEnable puts back the
 * intact look and a zero count.
 */
#include "world/StandDestroyBlock.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BlockRules.h"
#include "world/PlatformRide.h"

using namespace engine;

void StandDestroyBlock::Start() {
  sprite_ = GetComponent<SpriteRenderer>();
  if (sprCur.empty())
    if (SpriteRenderer* sr = sprite_.get()) sprCur = sr->sprite();
  envBlock = BlockRules::RightOfFinish(transform()->position().x);
}

void StandDestroyBlock::OnEnable() {
  touch_.Clear();
  check = false;
  if (!sprite_) sprite_ = GetComponent<SpriteRenderer>();
  SpriteRenderer* sr = sprite_.get();
  // A zero count means no crumbling has begun, so the present sprite is recorded as the intact
  // look. Otherwise the sprite may be a cracked one and must not overwrite sprCur.
  if (timeChange == 0) {
    if (sr) sprCur = sr->sprite();
  } else {
    timeChange = 0;
    Show(sprCur);
  }
}

void StandDestroyBlock::Show(const std::string& sprite) {
  SpriteRenderer* sr = sprite_.get();
  if (sr && !sprite.empty() && sr->sprite() != sprite) sr->SetSprite(sprite);
}

void StandDestroyBlock::Probe() {
  const Vec3 p = transform()->position();
  bool* flags[] = {&isCheckMid, &isCheckR, &isCheckL, &isCheckR1, &isCheckL1};
  const float dx[] = {0, 0.15f, -0.15f, 0.3f, -0.3f};
  for (int i = 0; i < 5; ++i) {
    Vec2 from{p.x + dx[i], p.y};
    *flags[i] = Physics::Linecast(from, {from.x, from.y + PROBE_HEIGHT}, lmPlayer).has_value();
  }
}

void StandDestroyBlock::OnCollisionEnter(const Collision& c) {
  if (!PlatformRide::IsHero(c.gameObject)) return;
  touch_.Enter();
  check = true;
  Probe();
}

void StandDestroyBlock::OnCollisionExit(const Collision& c) {
  if (PlatformRide::IsHero(c.gameObject) && touch_.Exit(c.gameObject, transform())) check = false;
}

void StandDestroyBlock::FixedUpdate() {
  if (touch_.Lapsed(transform())) check = false;
  if (BlockRules::LeftBehind(transform(), CULL_DISTANCE, envBlock)) {
    gameObject()->SetActive(false);
    return;
  }
  if (!check || !(isCheckMid || isCheckR || isCheckL || isCheckR1 || isCheckL1)) return;
  timeChange += Time::deltaTime;
  // A count of 0.25 changes nothing yet, 0.5 shows sprs[0], 0.8 still does, 1.0 shows sprs[1] and
  // 1.3 deactivates the block.
  if (timeChange > CRACK1 && timeChange <= CRACK2) {
    if (!sprs.empty()) Show(sprs[0]);
  } else if (timeChange > CRACK2 && timeChange < GONE) {
    if (sprs.size() > 1) Show(sprs[1]);
  } else if (timeChange >= GONE) {
    gameObject()->SetActive(false);
  }
}

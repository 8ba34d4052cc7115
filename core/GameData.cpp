#include "core/GameData.h"

#include "core/CameraFollow.h"
#include "core/Saturating.h"
#include "level/LevelBuilder.h"

#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "services/RemoteConfigManager.h"

void GameData::Awake() {
  // The run's first scene: every sound from here on plays at the saved volumes.
  LoadVolumes();
  enablex2Bullet = RemoteConfigManager::GetBool("x2_bullet_enabled");
  // The first bullet skin is always owned.
  if (GetSkin(0) != 1) SetSkin(0, 1);
}

void GameData::ResetCacheData() {
  if (hasUseRevival && !isReplayClick) {
    inSecretMap = true;
    if (CameraFollow::Instance) CameraFollow::Instance->SetCameraHiddenMap();
  } else {
    inSecretMap = false;
  }
  maxX = 0;
  minX = 0;
  curMinX = 0;
  playerHasSheild = false;
  // Release the cached level files; a level still held by a field or being
  // played keeps its own copy alive.
  LevelBuilder::ClearCache();
}

std::string GameData::RECoin(long long coins) {
  // The largest unit is tested first and division truncates: 99999 stays as digits, 100000 gives
  // "100k" and 1999999 gives "1m". Negative amounts fall through to plain digits.
  if (coins >= 1000000000LL) return std::to_string(coins / 1000000000LL) + "b";
  if (coins >= 1000000LL) return std::to_string(coins / 1000000LL) + "m";
  if (coins >= 100000LL) return std::to_string(coins / 1000LL) + "k";
  return std::to_string(coins);
}

int GameData::GetTime(const engine::DateTime& date) {
  engine::TimeSpan span = engine::Clocks::Device()->Now() - date;
  return saturating::Truncate(span.TotalMinutes());
}

namespace {
// The fixed fade target: white with alpha 0.
engine::TweenPtr FadeSprite(float aTime, engine::GameObject* object) {
  if (!object) return nullptr;
  auto* sprite = object->GetComponentInChildren<engine::SpriteRenderer>();
  if (!sprite) return nullptr;
  return engine::Tween::Color(sprite, engine::Color(1, 1, 1, 0), aTime < 0 ? 0 : aTime);
}
}  // namespace

void GameData::FadeTo(float /*aValue*/, float aTime, engine::GameObject* object) {
  engine::TweenPtr t = FadeSprite(aTime, object);
  if (!t) return;
  // The object can be destroyed before the tween ends, so the callback holds a Ref and checks it
  // rather than the raw pointer.
  engine::Ref<engine::GameObject> target(object);
  t->OnComplete([target] {
    if (engine::GameObject* g = target.get()) g->SetActive(false);
  });
}

void GameData::FadeToActive(float /*aValue*/, float aTime, engine::GameObject* object) { FadeSprite(aTime, object); }

engine::Routine GameData::FadeText(float aValue, float aTime, engine::Ref<engine::Text> text) {
  if (!text) co_return;
  float from = text->color.a;
  float t = 0;
  while (t < 1) {
    engine::Text* txt = text.get();
    if (!txt) co_return;
    // A duration of zero or less makes the step 1 and ends the fade on the first pass. With 0.5
    // seconds and frames of 0.02, t grows by 0.04.
    t += aTime > 0 ? engine::Time::deltaTime / aTime : 1;
    if (t > 1) t = 1;
    txt->color = engine::Color(1, 1, 1, from + (aValue - from) * t);
    if (t >= 1) break;
    co_await engine::WaitForNextFrame{};
  }
  if (engine::Text* txt = text.get()) txt->gameObject()->SetActive(false);
}

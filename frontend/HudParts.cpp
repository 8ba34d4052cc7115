/*
 * Drives the small moving parts of the HUD. The star row copies the collected count from
 * GameController at its start and afterwards changes through SetStar. The two animator builders
 * supply only states and timing; AnimatorPulse and CoinsLoseLook read the running Animator every
 * frame and turn its normalized time into scale, height and alpha.
 */
#include "frontend/HudParts.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

using namespace engine;

void UIStar::Awake() { SceneSingleton::Set(this, instance, "UIStar"); }
void UIStar::OnDestroy() { SceneSingleton::Clear(this, instance); }

void UIStar::Start() {
  curStar = GameController::curStar;
  SetStar(curStar);
}

void UIStar::SetStar(int count) {
  // The count is capped at the pictures in the row, so a count of 5 with 3 stars lights 3. Zero or
  // less lights none.
  const int n = std::min<int>(count, int(star.size()));
  for (int i = 0; i < n; ++i)
    if (Image* img = star[size_t(i)].get()) img->SetGrey(false);
}

void FadeImage::Start() { StartRoutine(HideLater()); }

Routine FadeImage::HideLater() {
  co_await WaitForSeconds{1.8f};
  gameObject()->SetActive(false);
}

void TextEff::HideText() { gameObject()->SetActive(false); }

std::shared_ptr<const AnimatorController> ShieldButtonAnimator() {
  // Built on the first call and then shared by every caller, which is why it is handed out as
  // const.
  static const std::shared_ptr<const AnimatorController> c = [] {
    auto ac = std::make_shared<AnimatorController>();
    ac->AddState("Pulse", AnimationClip({}, 0.8f, true));
    return ac;
  }();
  return c;
}

std::shared_ptr<const AnimatorController> CoinsLoseAnimator() {
  static const std::shared_ptr<const AnimatorController> c = [] {
    auto ac = std::make_shared<AnimatorController>();
    ac->AddState("Idle", AnimationClip({}, 1, true));
    ac->AddState("Lose", AnimationClip({}, 0.5f, false));
    ac->AddParameter("play", AnimatorParameterType::Bool);
    ac->AddTransition("Idle", "Lose", {{AnimatorConditionMode::If, "play"}});
    // "Lose" does not loop, and the way back to "Idle" opens only when "play" is switched off, so
    // whoever sets the bool must also clear it.
    ac->AddTransition("Lose", "Idle", {{AnimatorConditionMode::IfNot, "play"}});
    return ac;
  }();
  return c;
}

void AnimatorPulse::Update() {
  Animator* a = GetComponent<Animator>();
  float s = 1;
  if (a && a->enabled()) {
    const float t = a->normalizedTime();
    // Only the fraction of the normalized time counts, so each loop gives one smooth swell. With
    // amount 0.12 the scale is 1 at t = 0, 1.12 at t = 0.5 and 1 again at the loop's end.
    s = 1 + amount * 0.5f * (1 - std::cos(6.2831853f * (t - std::floor(t))));
  }
  if (transform()->localScale().x != s) transform()->SetLocalScale({s, s, 1});
}

// Update no longer runs once this is disabled, so without the reset the object would stay at a
// half-grown size.
void AnimatorPulse::OnDisable() { transform()->SetLocalScale({1, 1, 1}); }

void CoinsLoseLook::Awake() {
  // The resting height is taken once; Update always offsets from it, so the rise does not add up
  // frame by frame.
  if (auto* r = GetComponent<RectLayout>()) baseY_ = r->anchoredPosition.y;
}

void CoinsLoseLook::Update() {
  Animator* a = GetComponent<Animator>();
  const bool on = a && a->IsInState("Lose");
  const float t = on ? std::clamp(a->normalizedTime(), 0.f, 1.f) : 1.f;
  if (auto* r = GetComponent<RectLayout>()) r->anchoredPosition.y = baseY_ + rise * t;
  // Halfway through the clip (t = 0.5) the height is 12 of the 24 units and alpha is 0.6. Outside
  // "Lose" alpha is 0.
  const float alpha = on ? 1 - 0.8f * t : 0;
  for (Image* i : gameObject()->GetComponentsInChildren<Image>()) i->color.a = alpha;
  for (Text* x : gameObject()->GetComponentsInChildren<Text>()) x->color.a = alpha;
}

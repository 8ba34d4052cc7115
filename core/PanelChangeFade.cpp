/*
 * Shows a black full-screen image whose opacity follows the playback position of an animator
 * state. Build wires the panel together and leaves it inactive; once it is active and "FadeUI"
 * plays, Update passes the state's time through AlphaAt into the image colour.
 */
#include "core/PanelChangeFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "frontend/UiFactory.h"

using namespace engine;

void PanelChangeFade::Awake() {
  if (!anim) anim = GetComponent<Animator>();
  if (!image) image = GetComponent<Image>();
}

// A trapezoid: at 0.175 s the alpha is 0.5, from 0.35 to 1 s it is 1, and at 1.2 s it is 1 - 0.2 /
// 0.4 = 0.5.
float PanelChangeFade::AlphaAt(float t) {
  if (t <= 0) return 0;
  if (t < FADE_IN) return t / FADE_IN;
  if (t <= HOLD_END) return 1;
  if (t < LENGTH) return 1 - (t - HOLD_END) / (LENGTH - HOLD_END);
  return 0;
}

void PanelChangeFade::Update() {
  Image* img = image.get();
  Animator* a = anim.get();
  if (!img) return;
  // Outside "FadeUI" 0 is still written, so no leftover darkness stays on screen.
  float alpha = 0;
  if (a && a->IsInState("FadeUI")) alpha = AlphaAt(a->normalizedTime() * LENGTH);
  Color c = img->color;
  c.a = alpha;
  img->color = c;
}

std::shared_ptr<const AnimatorController> PanelChangeFade::Controller() {
  static std::shared_ptr<const AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", AnimationClip({}, 1, true));
    // The clip animates nothing itself; its length only makes normalizedTime a clock for AlphaAt.
    c->AddState("FadeUI", AnimationClip({}, LENGTH, false));
    c->defaultState = "Idle";
    return c;
  }();
  return shared;
}

GameObject* PanelChangeFade::Build(GameObject& canvas) {
  Image* img = ui::AddImage(canvas, "PanelChangeFade", ui::Place::Fill(), "", Color::FromBytes(0, 0, 0, 0));
  img->raycastTarget = false;
  GameObject* panel = img->gameObject();
  panel->AddComponent<Animator>(Controller());
  auto* fade = panel->AddComponent<PanelChangeFade>();
  fade->image = img;
  fade->anim = panel->GetComponent<Animator>();
  panel->SetActive(false);
  return panel;
}

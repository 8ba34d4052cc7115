#include "frontend/HudParts.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

using namespace engine;

void UIStar::Awake() { SceneSingleton::Set(this, instance, "UIStar"); }
void UIStar::OnDestroy() { SceneSingleton::Clear(this, instance); }

void UIStar::Start() {
  curStar = GameController::curStar;
  SetStar(curStar);
}

void UIStar::SetStar(int count) {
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

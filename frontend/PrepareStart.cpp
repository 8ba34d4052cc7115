#include "frontend/PrepareStart.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectLayout.h"

using namespace engine;

void PrepareStart::Start() {
  Time::timeScale = 0;
  StartRoutine(Run());
}

Routine PrepareStart::Run() {
  co_await WaitForNextFrame{};
  // Deactivating the banner ends this routine.
  while (true) {
    co_await WaitForSecondsRealtime{1};
    if (anim) anim->SetEnabled(true);
    // A pause taken behind the banner holds until the player resumes.
    if (!GameController::Instance || GameController::Instance->gameState != GameController::PAUSE)
      Time::timeScale = 1;
  }
}

void PrepareStart::PrepareEnded() { gameObject()->SetActive(false); }

void PrepareStartAnim::OnEnable() {
  if (played_ || !gameObject()->activeInHierarchy()) return;
  PrepareStart* banner = gameObject()->GetComponent<PrepareStart>();
  if (!banner) banner = gameObject()->GetComponentInParent<PrepareStart>();
  // The scene builds this disabled; the first enabling is the banner's cue.
  if (!banner || !banner->anim || banner->anim.get() != this || !enabled()) return;
  played_ = true;
  Ref<PrepareStart> ref(banner);
  Ref<RectLayout> layout(gameObject()->GetComponent<RectLayout>());
  float startY = layout ? layout->anchoredPosition.y : 0;
  Tween::To(0, riseBy, duration, [layout, startY](float v) {
    if (layout) layout->anchoredPosition.y = startY + v;
  })->SetEase(Ease::InBack).SetTarget(this).OnComplete([ref] {
    if (ref) ref->PrepareEnded();
  });
}

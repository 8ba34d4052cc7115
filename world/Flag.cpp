/*
 * Slides the flag to local y 0.66 when the win event arrives.
 */
#include "world/Flag.h"

#include "core/EventDispatcher.h"
#include "engine/tween/Tween.h"

void Flag::Start() {
  onWin_ = EventDispatcherExtension::RegisterListener(this, EventID::WinPlayer, [this](const std::any&) {
    engine::Tween::LocalMoveY(transform(), 0.66f, 1);
  });
}

void Flag::OnDestroy() {
  // Checked first because the dispatcher may already be gone at teardown.
  if (EventDispatcher::HasInstance()) EventDispatcherExtension::RemoveListener(this, EventID::WinPlayer, onWin_);
}

#pragma once
// Sets the fixed local-notification schedule from a scene control.
#include <cstdint>

#include "engine/core/Behaviour.h"

class PushNotication : public engine::Behaviour {
 public:
  static constexpr int64_t PUSH_TIME_MS = 8LL * 60 * 60 * 1000;         // 8 hours
  static constexpr int64_t TIME_FROM_OPEN_MS = 8LL * 60 * 60 * 1000;    // 8 hours after the last open
  static constexpr int64_t PUSH_INTERVAL_MS = 24LL * 60 * 60 * 1000;    // every 24 hours

  // Bound to a scene control.
  void PushNoticationGame();
};

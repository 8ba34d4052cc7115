#pragma once
// Delayed actions as routines. The caller runs the routine on one of its own
// behaviours (StartRoutine), so the action never runs once that behaviour's
// object is destroyed or deactivated first.
//
//   StartRoutine(Helper::StartAction([this] { Hide(); }, 3.0f));
#include <functional>

#include "engine/core/Routine.h"

class Helper {
 public:
  // Waits delay seconds of scaled game time (held while the time scale is
  // 0), then calls the action once.
  static engine::Routine StartAction(std::function<void()> action, float delay);
  // Checks the condition once per frame; calls the action once it holds.
  static engine::Routine StartAction(std::function<void()> action, std::function<bool()> condition);
};

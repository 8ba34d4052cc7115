/*
 * Coroutines that suspend on a delay or a condition, then call the action; an empty condition
 * skips the wait.
 */
#include "core/Helper.h"

engine::Routine Helper::StartAction(std::function<void()> action, float delay) {
  co_await engine::WaitForSeconds{delay};
  if (action) action();
}

engine::Routine Helper::StartAction(std::function<void()> action, std::function<bool()> condition) {
  if (condition) co_await engine::WaitUntil{condition};
  if (action) action();
}

/*
 * Turns each co_await inside a routine into a note on its RoutineState: the kind of wait, when it
 * began, and the deadline, condition or other routine it depends on. The awaiters do nothing on
 * suspension; World reads the note in a later resume pass and resumes the coroutine once it is
 * due. A promise whose state is still null has no scheduler to wake it, so its awaits go straight
 * on.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

using Awaiter = Routine::promise_type::Awaiter;

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

namespace {
Awaiter Wait(RoutineState* s, WaitKind k) {
  if (!s) return {true};
  s->wait = k;
  // Both stamps keep a wait from ending in the pass that began it. World::Due compares the pass
  // for fixed-update and end-of-frame waits, and the frame for the other kinds.
  s->waitFrame = Time::frameCount;
  s->waitPass = gRoutinePass;
  return {false};
}
}  // namespace

Awaiter Routine::promise_type::await_transform(WaitForNextFrame) { return Wait(state, WaitKind::NextFrame); }

Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  Awaiter a = Wait(state, WaitKind::Seconds);
  if (state) state->until = Time::timeAsDouble + w.seconds;
  return a;
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  Awaiter a = Wait(state, WaitKind::RealSeconds);
  if (state) state->until = Time::unscaledTimeAsDouble + w.seconds;
  return a;
}

Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) { return Wait(state, WaitKind::FixedUpdate); }
Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return Wait(state, WaitKind::EndOfFrame); }

Awaiter Routine::promise_type::await_transform(WaitUntil w) {
  if (w.condition && w.condition()) return {true};
  Awaiter a = Wait(state, WaitKind::Until);
  if (state) state->condition = std::move(w.condition);
  return a;
}

Awaiter Routine::promise_type::await_transform(WaitWhile w) {
  // An empty condition ends this wait at once, while an empty WaitUntil suspends and is let go in
  // the next frame.
  if (!w.condition || !w.condition()) return {true};
  Awaiter a = Wait(state, WaitKind::While);
  if (state) state->condition = std::move(w.condition);
  return a;
}

Awaiter Routine::promise_type::await_transform(Routine&& child) {
  if (!state) return {true};
  // The child runs up to its first wait inside this call, so it may have ended already; the handle
  // overload then does not suspend.
  RoutineHandle h = World::Current().StartChildRoutine(state, std::move(child));
  return await_transform(h);
}

Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
  if (!other.Running()) return {true};
  Awaiter a = Wait(state, WaitKind::Routine);
  if (state) state->other = other.State();
  return a;
}

}  // namespace engine

#pragma once

namespace engine {

// Frame timing. deltaTime is the unscaled frame time times timeScale, and the
// fixed step inside FixedUpdate.
//
// The clocks are kept in double (the *AsDouble fields), so a long session's
// frame steps do not quantise; the float fields are rounded from them each
// frame for the game's float arithmetic.
struct Time {
  static inline float deltaTime = 0;
  static inline float unscaledDeltaTime = 0;
  static inline float time = 0;
  static inline float unscaledTime = 0;
  static inline float realtimeSinceStartup = 0;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline float timeScale = 1;
  static inline float fixedTime = 0;
  static inline int frameCount = 0;
  static inline bool inFixedTimeStep = false;

  static inline double timeAsDouble = 0;
  static inline double unscaledTimeAsDouble = 0;
  static inline double realtimeSinceStartupAsDouble = 0;
  static inline double fixedTimeAsDouble = 0;

  static void Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
    timeAsDouble = unscaledTimeAsDouble = realtimeSinceStartupAsDouble = fixedTimeAsDouble = 0;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    timeScale = 1;
    fixedTime = 0;
    frameCount = 0;
    inFixedTimeStep = false;
  }
};

}  // namespace engine

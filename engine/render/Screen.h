#pragma once
// The size of the game's view in pixels. The application sets it from the
// window (or the headless run's options); tests may set it directly.
namespace engine {

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  static float aspect() { return height > 0 ? float(width) / float(height) : 1.0f; }
  static void Reset() { width = 1280; height = 720; }
};

}  // namespace engine

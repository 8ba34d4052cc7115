#pragma once
// The game's debug-log switch: when it starts, the engine's log goes quiet,
// so the debug lines written all over the game produce no output in play.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

class MrPellDebug : public engine::Behaviour {
 public:
  void Start() override;

  // Kept for callers; they draw and write nothing.
  static void Log(std::string_view) {}
  static void LogError(std::string_view) {}
  static void Draw(engine::Vec2, engine::Vec2, engine::Color) {}
};

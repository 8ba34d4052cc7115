#pragma once
// The 2D vector the level reader hands out. When the engine's shared maths
// header is present its Vec2 is used, so both speak the same type; otherwise a
// minimal stand-in with the same shape (x, y, (x, y) constructor, ==) is used.

#if __has_include("engine/core/Math.h")
#include "engine/core/Math.h"
#else
namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr bool operator==(const Vec2&) const = default;
};

}  // namespace engine
#endif

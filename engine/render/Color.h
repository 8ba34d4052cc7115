/*
 * Holds a float colour and converts it to and from bytes and hex text. Arithmetic doesn't clamp,
 * so channels may leave [0, 1] between steps; the limit is applied only when a byte is read, or to
 * t in Lerp. FromHex goes through FromBytes, so parsed text and byte values scale alike.
 */
#pragma once
// A colour with alpha, each channel in [0, 1].
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color Lerp(Color x, Color y, float t) {
    t = mathf::Clamp01(t);
    return LerpUnclamped(x, y, t);
  }
  // A t outside [0, 1] extrapolates: going from 0 to 1 with t = 1.5 gives 1.5.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Luminance grey of the same alpha (the grey look of disabled pictures).
  constexpr Color Greyscale() const {
    // The weights sum to 1, so white stays at 1 while pure green becomes 0.587.
    float l = 0.299f * r + 0.587f * g + 0.114f * b;
    return {l, l, l, a};
  }
  static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
  // 0..255 per channel, clamped.
  uint8_t R8() const { return Byte(r); }
  uint8_t G8() const { return Byte(g); }
  uint8_t B8() const { return Byte(b); }
  uint8_t A8() const { return Byte(a); }
  // "#rrggbb" or "#rrggbbaa" (the '#' optional). False on anything else.
  static bool FromHex(std::string_view hex, Color& out);

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

 private:
  // Rounds to nearest, so 0.5 gives 127.5 and then 128, and a byte passed through FromBytes comes
  // back unchanged.
  static uint8_t Byte(float v) { return uint8_t(std::lround(mathf::Clamp01(v) * 255.0f)); }
};

inline bool Color::FromHex(std::string_view hex, Color& out) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return false;
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255.
  int v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    int hi = nib(hex[2 * i]), lo = nib(hex[2 * i + 1]);
    // Returning before the assignment leaves out untouched when a digit is bad.
    if (hi < 0 || lo < 0) return false;
    v[i] = hi * 16 + lo;
  }
  out = FromBytes(v[0], v[1], v[2], v[3]);
  return true;
}

}  // namespace engine

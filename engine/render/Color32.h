#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// An 8-bit RGBA colour, not premultiplied. Laid out as four bytes R, G, B, A.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  // 0xRRGGBB with an optional alpha.
  static constexpr Color32 Hex(uint32_t rgb, uint8_t alpha = 255) {
    return Color32{static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                 static_cast<uint8_t>(rgb & 0xFF), alpha};
  }

  // Straight interpolation of every channel, t clamped to [0, 1].
  static constexpr Color32 Lerp(Color32 from, Color32 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](uint8_t x, uint8_t y) {
      return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
    };
    return Color32{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
  }

  // f = 0 keeps the colour, f = 1 gives black; alpha is kept.
  constexpr Color32 Darker(float f) const { return Lerp(*this, Color32{0, 0, 0, a}, f); }
  // f = 0 keeps the colour, f = 1 gives white; alpha is kept.
  constexpr Color32 Lighter(float f) const { return Lerp(*this, Color32{255, 255, 255, a}, f); }
  constexpr Color32 WithAlpha(uint8_t alpha) const { return Color32{r, g, b, alpha}; }

  constexpr bool operator==(const Color32&) const = default;
};

static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");

}  // namespace engine

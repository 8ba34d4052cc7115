/*
 * Maps plain progress to eased progress with one stateless switch. Input outside 0 to 1 is pinned
 * to the ends first, so the formulas see values strictly between them.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  // Returning the ends exactly keeps rounding in the formulas from leaving a value just off its
  // target.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float S = 1.70158f;      // the usual back overshoot
  constexpr float S2 = S * 1.525f;   // for in-out
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * PI * 0.5f);
    case Ease::OutSine: return std::sin(t * PI * 0.5f);
    case Ease::InOutSine: return 0.5f * (1 - std::cos(PI * t));
    case Ease::InBack: return t * t * ((S + 1) * t - S);
    case Ease::OutBack: { float u = t - 1; return u * u * ((S + 1) * u + S) + 1; }
    case Ease::InOutBack: {
      float u = t * 2;
      // At t = 0.25, u is 0.5 and the result about -0.1: the curve first pulls back behind the
      // start.
      if (u < 1) return 0.5f * (u * u * ((S2 + 1) * u - S2));
      u -= 2;
      return 0.5f * (u * u * ((S2 + 1) * u + S2) + 2);
    }
  }
  return t;
}

}  // namespace engine

#pragma once
// Easing curves: progress in [0, 1] to eased progress (0 at 0 and 1 at 1;
// the back curves overshoot in between).
namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
};

float Evaluate(Ease ease, float t);

}  // namespace engine

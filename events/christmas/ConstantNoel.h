#pragma once
// The Christmas campaign's gift kinds and the name of its mode.

struct ConstantNoel {
  static constexpr int TYPE_CANDY = 1;
  static constexpr int TYPE_HOSE = 2;
  static constexpr int TYPE_BELL = 3;
  static constexpr int TYPE_STAR = 4;
  static constexpr int TYPE_PINE = 5;
  static constexpr int TYPE_NONE = -1;
  static constexpr const char* isNoel = "isNoel";
};

#pragma once
// The one analytics user property: the highest level reached.

class UserProperties {
 public:
  UserProperties() = delete;

  // Sets "level" when `level` is at least the saved highest unlocked level.
  static void SetLevelUnlock(int level);
};

#pragma once

// One revive position. Sorted lists run from the right end of the level to its
// start: a point comes first when its groundX is larger, then when its X is.
struct RevivePoint {
  float groundX = 0;
  float X = 0;
  float Y = 0;
  bool isHidden = false;
  int environment = 0;

  // Negative when this point comes before the other.
  int CompareTo(const RevivePoint& o) const {
    if (groundX > o.groundX) return -1;
    if (groundX < o.groundX) return 1;
    if (X > o.X) return -1;
    if (X < o.X) return 1;
    return 0;
  }
  bool operator<(const RevivePoint& o) const { return CompareTo(o) < 0; }
};

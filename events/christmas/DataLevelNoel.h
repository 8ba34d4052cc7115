#pragma once
// The Christmas campaign's constants and saved piece, gift and popup states,
// and the rule that places the rate prompt after a won level.

class DataLevelNoel {
 public:
  DataLevelNoel() = delete;

  // The last Christmas level.
  static constexpr int maxLevel = 40;
  // The last numbered level of this release.
  static constexpr int levelUpdate = 41;

  // Whether the rate prompt belongs after winning the level, by the remote
  // settings "popup_rate_first_level" and "popup_rate_frequency".
  static bool CheckLevelRate(int level);
  // The rule itself: first level f, frequency q (0: only f; -1: every level from f).
  static bool CheckLevelRate(int level, int first, int frequency);

  // "piece_recived" + id: 1 won, -1 not won.
  static void SetPieceRecived(int id, int value);
  static int GetPieceRecived(int id);
  // "item_piece_recived" + id: -1 locked, 0 claimable, 1 claimed.
  static void SetItemRecived(int id, int value);
  static int GetItemRecived(int id);
  // "show_popup_gift_noel" + id: 1 once the in-level piece popup was shown.
  static void SetShowPopupGiftComplete(int id, int value);
  static int GetShowPopupGiftComplete(int id);
};

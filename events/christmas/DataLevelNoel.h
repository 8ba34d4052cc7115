#pragma once
// The Christmas campaign's constants and saved piece, gift and popup states,
// the rules that move them, and the rule that places the rate prompt after
// a won level.
#include <array>
#include <span>

class DataLevelNoel {
 public:
  DataLevelNoel() = delete;

  // The last Christmas level.
  static constexpr int maxLevel = 40;
  // The last numbered level of this release.
  static constexpr int levelUpdate = 41;

  // The levels that award each gift's pieces (the campaign's layout; a win
  // reads the level's own marker, which must agree with these).
  static constexpr std::array<int, 2> candy{1, 3};
  static constexpr std::array<int, 3> hose{4, 7, 10};
  static constexpr std::array<int, 3> bell{12, 15, 18};
  static constexpr std::array<int, 4> star{20, 23, 26, 29};
  static constexpr std::array<int, 4> pine{31, 34, 37, 40};
  // The gifts, 0 candy to 5 Santa.
  static constexpr int GIFT_COUNT = 6;

  // Whether number occurs in array.
  static bool CheckContentArray(std::span<const int> array, int number);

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
  // "level_noel_unlock" (0 by default) and "item_current_recive" (-1): kept
  // for a Christmas-only progress; the campaign does not use them yet.
  static void SetLevelNoelUnlock(int value);
  static int GetLevelNoelUnlock();
  static void SetItemCurrentRecive(int value);
  static int GetItemCurrentRecive();

  // A won Christmas level's piece: records it (nothing for piece -1) and,
  // when it is its gift's last piece and the gift is still locked, makes the
  // gift claimable. A claimed gift stays claimed.
  static void RecordWonPiece(int id, int idItem, bool finishPice);
  // The map's check for a shown piece: a won last piece makes its locked
  // gift claimable. True when the gift changed.
  static bool UnlockGiftOfPiece(int id, int idItem, bool finishPice);
  // Whether the gift can be claimed now (state 0, id 0 to 5).
  static bool CanClaimGift(int idItem);
  // Claims a claimable gift (state 1). False, and nothing changes, for a
  // gift that is locked, already claimed or out of range.
  static bool ClaimGift(int idItem);
};

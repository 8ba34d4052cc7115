/*
 * Keeps the campaign's progress in Prefs, one integer per piece, gift or popup, and decides when a
 * gift changes state. A gift goes from -1 (locked) to 0 through UnlockGiftOfPiece and from 0 to 1
 * through ClaimGift. The rate prompt rule stands apart and takes its two numbers from the remote
 * config.
 */
#include "events/christmas/DataLevelNoel.h"

#include <algorithm>
#include <string>

#include "engine/storage/Prefs.h"
#include "services/RemoteConfigManager.h"

bool DataLevelNoel::CheckLevelRate(int level) {
  int first = int(RemoteConfigManager::GetConfig("popup_rate_first_level").LongValue());
  int frequency = int(RemoteConfigManager::GetConfig("popup_rate_frequency").LongValue());
  return CheckLevelRate(level, first, frequency);
}

bool DataLevelNoel::CheckLevelRate(int level, int first, int frequency) {
  if (level < first) return false;
  int d = level - first;
  if (frequency == -1) return true;
  // Frequency 0 means the first level only; it must never be a divisor.
  if (frequency == 0) return d == 0;
  // With first 5 and frequency 3, levels 5, 8 and 11 pass, while level 7 leaves 2 and does not.
  return d % frequency == 0;
}

void DataLevelNoel::SetPieceRecived(int id, int value) {
  engine::Prefs::SetInt("piece_recived" + std::to_string(id), value);
}
int DataLevelNoel::GetPieceRecived(int id) { return engine::Prefs::GetInt("piece_recived" + std::to_string(id), -1); }
void DataLevelNoel::SetItemRecived(int id, int value) {
  engine::Prefs::SetInt("item_piece_recived" + std::to_string(id), value);
}
// A gift that was never saved reads as -1, the locked state, so no setup is needed before the
// first win.
int DataLevelNoel::GetItemRecived(int id) {
  return engine::Prefs::GetInt("item_piece_recived" + std::to_string(id), -1);
}
void DataLevelNoel::SetShowPopupGiftComplete(int id, int value) {
  engine::Prefs::SetInt("show_popup_gift_noel" + std::to_string(id), value);
}
int DataLevelNoel::GetShowPopupGiftComplete(int id) {
  return engine::Prefs::GetInt("show_popup_gift_noel" + std::to_string(id), 0);
}

bool DataLevelNoel::CheckContentArray(std::span<const int> array, int number) {
  return std::find(array.begin(), array.end(), number) != array.end();
}

void DataLevelNoel::SetLevelNoelUnlock(int value) { engine::Prefs::SetInt("level_noel_unlock", value); }
int DataLevelNoel::GetLevelNoelUnlock() { return engine::Prefs::GetInt("level_noel_unlock", 0); }
void DataLevelNoel::SetItemCurrentRecive(int value) { engine::Prefs::SetInt("item_current_recive", value); }
int DataLevelNoel::GetItemCurrentRecive() { return engine::Prefs::GetInt("item_current_recive", -1); }

void DataLevelNoel::RecordWonPiece(int id, int idItem, bool finishPice) {
  // A level without a piece awards nothing (and must not write "piece_recived-1").
  if (id == -1) return;
  // Saved first, because UnlockGiftOfPiece reads the piece back and refuses unless it is 1.
  SetPieceRecived(id, 1);
  UnlockGiftOfPiece(id, idItem, finishPice);
}

bool DataLevelNoel::UnlockGiftOfPiece(int id, int idItem, bool finishPice) {
  if (id == -1 || !finishPice || idItem < 0 || idItem >= GIFT_COUNT) return false;
  // Only a gift at -1 moves on, so winning the level again cannot make a claimed gift claimable.
  // Of the pieces, just the one passed in is looked up.
  if (GetItemRecived(idItem) != -1 || GetPieceRecived(id) != 1) return false;
  SetItemRecived(idItem, 0);
  return true;
}

bool DataLevelNoel::CanClaimGift(int idItem) {
  return idItem >= 0 && idItem < GIFT_COUNT && GetItemRecived(idItem) == 0;
}

// The new state is written before true is returned, so a second call for the same gift gets false.
// InitGiftPiece::Pay relies on this to pay once.
bool DataLevelNoel::ClaimGift(int idItem) {
  if (!CanClaimGift(idItem)) return false;
  SetItemRecived(idItem, 1);
  return true;
}

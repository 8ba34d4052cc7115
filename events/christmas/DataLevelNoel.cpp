/*
 * Decides by level number when the rate prompt is due, and keeps per-id campaign states in Prefs
 * under a text prefix followed by the id. The key spellings are part of the saved data, so
 * changing one loses the states stored under it.
 */
#include "events/christmas/DataLevelNoel.h"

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
  // With first 5 and frequency 3 the prompt falls on levels 5, 8 and 11; level 7 leaves a
  // remainder of 2.
  return d % frequency == 0;
}

void DataLevelNoel::SetPieceRecived(int id, int value) {
  engine::Prefs::SetInt("piece_recived" + std::to_string(id), value);
}
int DataLevelNoel::GetPieceRecived(int id) { return engine::Prefs::GetInt("piece_recived" + std::to_string(id), -1); }
void DataLevelNoel::SetItemRecived(int id, int value) {
  engine::Prefs::SetInt("item_piece_recived" + std::to_string(id), value);
}
int DataLevelNoel::GetItemRecived(int id) {
  return engine::Prefs::GetInt("item_piece_recived" + std::to_string(id), -1);
}
void DataLevelNoel::SetShowPopupGiftComplete(int id, int value) {
  engine::Prefs::SetInt("show_popup_gift_noel" + std::to_string(id), value);
}
// Defaults to 0 when nothing is saved, unlike the piece and item states, which default to -1.
int DataLevelNoel::GetShowPopupGiftComplete(int id) {
  return engine::Prefs::GetInt("show_popup_gift_noel" + std::to_string(id), 0);
}

/*
 * Maps each progress value to a saved key in Prefs, with a fallback for a key not yet written.
 * Nothing is cached, so each read sees the latest stored value.
 */
#include "services/ProgressBridge.h"

#include "engine/storage/Prefs.h"

// Interim: straight reads of the saved keys until GameData offers them.
namespace progress_bridge {

int GetLevelUnlock() { return engine::Prefs::GetInt("GameLevel", 1); }
int GetCoin() { return engine::Prefs::GetInt("Coins", 0); }
int GetTimeByDay() { return 0; }
// Only the presence of the key counts, not its value; once something stores it, this turns false.
bool IsFirstTime() { return !engine::Prefs::HasKey("first_open_time"); }

std::string GetFcmToken() { return engine::Prefs::GetString("fcm_token", ""); }
void SetFcmToken(const std::string& token) { engine::Prefs::SetString("fcm_token", token); }
// The flag is stored as 0 or 1, and a missing key reads as not reported.
bool GetFcmTokenReported() { return engine::Prefs::GetInt("fcm_token_reported", 0) != 0; }
void SetFcmTokenReported(bool reported) { engine::Prefs::SetInt("fcm_token_reported", reported ? 1 : 0); }
int GetCurrentTimezoneOffset() { return engine::Prefs::GetInt("current_timezone_offset", 999); }
void SetCurrentTimezoneOffset(int offset) { engine::Prefs::SetInt("current_timezone_offset", offset); }

}  // namespace progress_bridge

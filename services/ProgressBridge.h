#pragma once
// The saved-progress reads and writes the outside services need, in one
// place, so the services do not depend on how GameData spells its accessors.
#include <string>

namespace progress_bridge {

int GetLevelUnlock();
int GetCoin();
int GetTimeByDay();
bool IsFirstTime();

std::string GetFcmToken();
void SetFcmToken(const std::string& token);
bool GetFcmTokenReported();
void SetFcmTokenReported(bool reported);
// 999 while no topic has been subscribed.
int GetCurrentTimezoneOffset();
void SetCurrentTimezoneOffset(int offset);

}  // namespace progress_bridge

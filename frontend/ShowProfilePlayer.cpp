/*
 * Copies the player's totals from GameData into the texts at each enable, and shows the account's
 * name and picture once there is a login. That load is reached from OnEnable or from the login
 * callback, whichever comes first, and isNameAndAvatarLoaded lets it run once for this object.
 */
#include "frontend/ShowProfilePlayer.h"

#include <string>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/DownloadedPicture.h"
#include "sdk/Services.h"

using namespace engine;

namespace {
void SetText(const Ref<Text>& t, const std::string& s) {
  if (Text* text = t.get()) text->SetText(s);
}
void SetShown(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void ShowProfilePlayer::Start() {
  if (sdk::Services::Social().IsLoggedIn()) SetShown(btnLoginFacebook, false);
}

void ShowProfilePlayer::OnEnable() {
  SetText(txtCoins, std::to_string(GameData::GetCoin()));
  SetText(txtMush, std::to_string(GameData::GetTotalItem(false)));
  SetText(txtFlower, std::to_string(GameData::GetTotalItem(true)));
  SetText(txtLevel, std::to_string(GameData::GetLevelUnlock()) + "/" + std::to_string(GameData::maxLevel));
  if (sdk::Services::Social().IsLoggedIn()) LoadNameAndAvatar();
}

void ShowProfilePlayer::LoadNameAndAvatar() {
  if (isNameAndAvatarLoaded) return;
  isNameAndAvatarLoaded = true;
  SetShown(objName, true);
  SetText(txtName, GameData::GetUserFullName());
  picture::LoadInto(avatar.get(), GameData::GetAvatarUrl(), true);
}

void ShowProfilePlayer::LoginFacebook() {
  sdk::ISocial& social = sdk::Services::Social();
  if (social.IsLoggedIn()) return;
  Ref<ShowProfilePlayer> self(this);
  social.LogInWithReadPermissions({"public_profile", "email"}, [self](sdk::LoginResult) {
    ShowProfilePlayer* p = self.get();
    // The login result is not read; the service's own state decides, so a login that didn't take
    // leaves the button in place. The panel may also be gone by the time the answer arrives.
    if (!p || !sdk::Services::Social().IsLoggedIn()) return;
    SetShown(p->btnLoginFacebook, false);
    p->LoadNameAndAvatar();
  });
}

void ShowProfilePlayer::LoadGameDataFinishCallback() {
  // Saves only while the last successful save still has the MinValue time; after that the call
  // does nothing.
  if (GameData::GetLastSaveDataSuccess() == DateTime::MinValue()) DataManager::SaveGameData();
}

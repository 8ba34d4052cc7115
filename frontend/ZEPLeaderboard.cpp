/*
 * Switches the leaderboard panel between its global and friends tabs, runs the social login with
 * its short message, and fills single rows by rank. The panel publishes itself through Instance
 * while it lives. Widgets are held as Refs and tested before use, so a panel or row with some of
 * them missing still runs.
 */
#include "frontend/ZEPLeaderboard.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/DownloadedPicture.h"
#include "frontend/MapScroll.h"
#include "sdk/Services.h"

using namespace engine;

namespace {
void SetShown(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
void SetShown(const Ref<Transform>& t, bool on) {
  if (Transform* tr = t.get()) tr->gameObject()->SetActive(on);
}
}  // namespace

void ZEPLeaderboard::Start() { Instance = this; }

void ZEPLeaderboard::OnDestroy() {
  // If a newer panel has already taken over Instance, the older one's destruction must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

void ZEPLeaderboard::GetLoadGobal() {
  // The open tab shows its After object and the other tab its Before object, so both pairs and
  // both lists must be switched together.
  SetShown(gobalBefore, false);
  SetShown(gobalAfter, true);
  SetShown(friendBefore, true);
  SetShown(friendAfter, false);
  SetShown(content, true);
  SetShown(contentFriend, false);
}

void ZEPLeaderboard::GetLoadFriend() {
  SetShown(gobalBefore, true);
  SetShown(gobalAfter, false);
  SetShown(friendBefore, false);
  SetShown(friendAfter, true);
  SetShown(content, false);
  SetShown(contentFriend, true);
}

void ZEPLeaderboard::LoginFacebook() {
  sdk::ISocial& social = sdk::Services::Social();
  if (social.IsLoggedIn()) {
    onLoginFBSuccess();
    return;
  }
  // The answer can arrive after the panel is gone, hence the Ref instead of a captured this.
  Ref<ZEPLeaderboard> self(this);
  social.LogInWithReadPermissions({"public_profile", "email"}, [self](sdk::LoginResult result) {
    ZEPLeaderboard* board = self.get();
    if (board && result.Succeeded() && sdk::Services::Social().IsLoggedIn()) board->onLoginFBSuccess();
  });
}

void ZEPLeaderboard::onLoginFBSuccess() {
  if (txtMessage.get()) txtMessage.get()->SetText("Login Success!");
  if (GameObject* strip = imgMessage.get()) {
    strip->SetActive(true);
    // Without this, the countdown of an earlier message would hide the new one before its 2
    // seconds are up.
    StopRoutine(hideMessage_);
    Ref<GameObject> s(strip);
    hideMessage_ = Invoke(
        [s] {
          if (GameObject* g = s.get()) g->SetActive(false);
        },
        MESSAGE_SECONDS);
  }
  if (GameObject* fb = btnFB.get()) {
    if (auto* img = fb->GetComponent<Image>()) img->color = Color(0.3f, 0.3f, 0.3f, 1);
    if (auto* b = fb->GetComponent<Button>()) b->SetInteractable(false);
  }
  Prefs::SetInt("succes", 1);
  getSuccessLeaderboard = false;
}

std::string InitElementLeaderboard::ShownName(const std::string& name) {
  // A name of 13 characters stays whole; one of 14, such as "ABCDEFGHIJKLMN", becomes
  // "ABCDEFGHIJK...".
  std::string shown = name.size() > LONGEST_NAME ? name.substr(0, 11) + "..." : name;
  // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast.
  for (char& c : shown) c = char(std::toupper(static_cast<unsigned char>(c)));
  return shown;
}

void InitElementLeaderboard::Init(const std::string& name, int rank, long long score, const std::string&,
                                  const std::string& urlImage) {
  url = urlImage;
  // A list that is too short gives an empty name instead of a read past its end.
  auto sprite = [](const std::vector<std::string>& list, size_t i) { return i < list.size() ? list[i] : ""; };
  Image* cupImg = imgCup.get();
  Image* bg = panelBG.get();
  if (rank == 1 || rank == 2) {
    if (cupImg) {
      cupImg->gameObject()->SetActive(true);
      cupImg->SetSprite(sprite(cup, rank == 1 ? 0 : 1));
    }
    if (bg) bg->SetSprite(sprite(border, rank == 1 ? 3 : 2));
  } else {
    if (cupImg) cupImg->gameObject()->SetActive(false);
    // Rank 3 takes border[3], rank 4 border[2] and so on, which carries on the alternation of
    // ranks 1 and 2.
    if (bg) bg->SetSprite(sprite(border, rank % 2 != 0 ? 3 : 2));
  }
  if (txtName.get()) txtName.get()->SetText(ShownName(name));
  if (txtScore.get()) txtScore.get()->SetText(std::to_string(score));
  if (txtRank.get()) txtRank.get()->SetText(std::to_string(rank));
}

void InitElementLeaderboard::OnEnable() {
  Invoke(
      [this] {
        // url is read when the delay ends, so an Init made just after the row is enabled still
        // counts.
        if (!url.empty()) picture::LoadInto(imgAvatar.get(), url, false);
      },
      PICTURE_DELAY);
}

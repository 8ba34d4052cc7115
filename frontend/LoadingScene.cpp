#include "frontend/LoadingScene.h"

#include <atomic>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/clock/Clock.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

void LoadingScene::Awake() {
  if (THIS && THIS != this) {
    // The first loader keeps working; this copy goes without ever starting.
    duplicate_ = true;
    Destroy(gameObject());
    return;
  }
  SceneSingleton::Set(this, THIS, "LoadingScene");
  DontDestroyOnLoad(gameObject());
}

void LoadingScene::Start() {
  GameData::isDebugGame = false;
  if (directLevel > 0) {
    GameData::level = directLevel;
    directLevel = 0;
    StartRoutine(PlayLevelAfterFetch());
    return;
  }
  LoadSene("mainMenu");
}

void LoadingScene::OnDestroy() {
  SceneSingleton::Clear(this, THIS);
  if (fetchWait_) RemoteConfigManager::OnRemoteConfigReadyListener.Unsubscribe(fetchWait_);
}

Routine LoadingScene::PlayLevelAfterFetch() {
  // As on the way through the menus, the level starts once the remote
  // settings are in (or their fetch has failed).
  auto done = std::make_shared<std::atomic<bool>>(false);
  fetchWait_ = RemoteConfigManager::OnRemoteConfigReadyListener.Subscribe([done] { *done = true; });
  while (!done->load()) co_await WaitForNextFrame{};
  RemoteConfigManager::OnRemoteConfigReadyListener.Unsubscribe(fetchWait_);
  fetchWait_ = 0;
  SceneManager::LoadScene("MainPlay");
}

void LoadingScene::LoadSene(const std::string& sceneName) {
  auto op = SceneManager::LoadSceneAsync(sceneName);
  if (!op) return;  // unknown scene: reported by the scene manager
  op->allowSceneActivation = false;
  // A new load replaces one still in progress (the engine keeps only the
  // latest): its watcher and its loading screen go, so neither is left behind.
  StopRoutine(progress_);
  if (GameObject* old = loadingScreen_.get()) Destroy(old);
  load_ = op;
  GameObject* screen = gCanvasLoading ? Instantiate(gCanvasLoading) : nullptr;
  loadingScreen_ = screen;
  GameData::oldTime = Clocks::Device()->Now();
  progress_ = StartRoutine(ShowProgress(op, Ref<GameObject>(screen)));
}

Routine LoadingScene::ShowProgress(std::shared_ptr<AsyncOperation> op, Ref<GameObject> screen) {
  for (;;) {
    if (op->progress() >= 0.9f) {
      op->allowSceneActivation = true;
      co_return;
    }
    if (GameObject* s = screen.get()) {
      if (Transform* second = s->transform()->GetChild(1))
        if (auto* slider = second->GetComponent<Slider>()) slider->SetValue(op->progress());
    }
    co_await WaitForNextFrame{};
  }
}

void LoadingScene::NotUpdate() {
  if (GameObject* g = gUpdate.get()) g->SetActive(false);
}

void LoadingScene::OnApplicationPause(bool paused) {
  if (!paused || duplicate_) return;
  if (!GameData::GetUserLoggedInFacebook()) return;
  TimeSpan since = Clocks::TamperResistant()->Now() - GameData::GetLastSaveData();
  if (since.TotalSeconds() > 30) DataManager::SaveGameData();
}

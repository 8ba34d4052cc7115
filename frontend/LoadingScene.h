#pragma once
// The scene loader of the first scene: it survives every scene change, loads
// the main menu at boot and shows the loading screen for the loads that need
// one. It also builds the progress snapshot when the game goes to the
// background, at most every 30 s.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

class LoadingScene : public engine::Behaviour {
 public:
  engine::TemplateRef gCanvasLoading;    // the loading-screen template
  engine::Ref<engine::GameObject> gUpdate;  // the update prompt

  static inline LoadingScene* THIS = nullptr;
  // Developer start (tamso --play-level N): the boot goes straight into that
  // level instead of the main menu. 0 for the normal boot.
  static inline int directLevel = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Loads a scene behind the loading screen.
  void LoadSene(const std::string& sceneName);
  // Bound to the update prompt's button: hides the prompt.
  void NotUpdate();

  engine::GameObject* loadingScreen() const { return loadingScreen_.get(); }
  const std::shared_ptr<engine::AsyncOperation>& currentLoad() const { return load_; }

 private:
  // The direct start: the level loads once the start-up fetch has answered.
  engine::Routine PlayLevelAfterFetch();
  engine::Routine ShowProgress(std::shared_ptr<engine::AsyncOperation> op, engine::Ref<engine::GameObject> screen);
  std::shared_ptr<engine::AsyncOperation> load_;
  engine::RoutineHandle progress_;
  engine::Ref<engine::GameObject> loadingScreen_;
  bool duplicate_ = false;
  uint64_t fetchWait_ = 0;  // the ready subscription of the direct start
};

#pragma once
// Scenes are recipes registered under a name; names match without regard to case.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false the load holds at 0.9.
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene_; }

 private:
  friend class SceneManager;
  friend class World;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  static void Register(std::string name, std::function<void()> recipe);
  static bool Exists(std::string_view name);
  // The registered spelling of a name, or empty.
  static std::string Canonical(std::string_view name);
  // Replaces the current scene at the end of this frame. An unknown name is
  // reported and changes nothing.
  static void LoadScene(std::string_view name);
  // Loads over several frames; holds at 0.9 while activation is not allowed and
  // activates at the end of the frame in which it is allowed. Null if unknown.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::string ActiveSceneName();
  // How far an asynchronous load gets each frame (0.25 unless changed).
  static void SetAsyncProgressStep(float step);

 private:
  friend class World;
  static const std::function<void()>* Recipe(std::string_view name);
  static void AdvanceAsync();  // end of frame
};

}  // namespace engine

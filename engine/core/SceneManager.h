#pragma once
// Scenes are recipes registered under a name; names match without regard to case.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One asynchronous load. The latest load request wins: a later asynchronous
// or direct load, or a world reset, cancels this one, which then reads done
// and cancelled (its progress stays where it stopped).
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool isCancelled() const { return cancelled_; }
  // While false the load holds at 0.9.
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene_; }

 private:
  friend class SceneManager;
  friend class World;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
};

class SceneManager {
 public:
  static void Register(std::string name, std::function<void()> recipe);
  static bool Exists(std::string_view name);
  // The registered spelling of a name, or empty.
  static std::string Canonical(std::string_view name);
  // Replaces the current scene at the end of this frame (and cancels an
  // asynchronous load under way). An unknown name is reported and changes nothing.
  static void LoadScene(std::string_view name);
  // Loads over several frames; holds at 0.9 while activation is not allowed and
  // activates at the end of the frame in which it is allowed. Cancels the load
  // requested before it, direct or asynchronous. Null if unknown.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::string ActiveSceneName();
  // How far an asynchronous load gets each frame (0.25 until changed, and
  // again after a world reset).
  static void SetAsyncProgressStep(float step);

  // A registration taken out, to be put back later (tests' scoped scenes).
  struct Entry {
    std::string name;
    std::function<void()> recipe;
  };
  static std::optional<Entry> Unregister(std::string_view name);
  // Tests: the first call records the registry as it is (the game's own
  // scenes); later calls put it back as recorded.
  static void RestoreBaseline();

 private:
  friend class World;
  static const std::function<void()>* Recipe(std::string_view name);
};

}  // namespace engine

/*
 * Keeps one process-wide table of scene recipes under lower-cased names and passes load requests
 * on to the current World. A request checks the name and leaves a note there; World looks the
 * recipe up again and runs it at the end of a frame.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

extern float gAsyncStep;

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}
using Entry = SceneManager::Entry;
// Built on first use, so scenes can be registered from static initialisers in whatever order those
// run.
std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> r;
  return r;
}
}  // namespace

void SceneManager::Register(std::string name, std::function<void()> recipe) {
  std::string key = Lower(name);
  // A second registration replaces spelling and recipe together: "Menu" and then "MENU" leave one
  // entry, spelled "MENU".
  Registry()[key] = Entry{std::move(name), std::move(recipe)};
}

bool SceneManager::Exists(std::string_view name) { return Registry().count(Lower(name)) > 0; }

std::string SceneManager::Canonical(std::string_view name) {
  auto it = Registry().find(Lower(name));
  return it == Registry().end() ? std::string() : it->second.name;
}

// The pointer leads into the registry and lasts until that entry is erased or the registry is
// replaced.
const std::function<void()>* SceneManager::Recipe(std::string_view name) {
  auto it = Registry().find(Lower(name));
  return it == Registry().end() ? nullptr : &it->second.recipe;
}

void SceneManager::LoadScene(std::string_view name) {
  if (!Exists(name)) {
    Log::Error("scene '" + std::string(name) + "' does not exist");
    return;
  }
  World::Current().RequestSceneLoad(std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!Exists(name)) {
    Log::Error("scene '" + std::string(name) + "' does not exist");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  World::Current().RequestSceneLoadAsync(op);
  return op;
}

std::string SceneManager::ActiveSceneName() { return World::Current().activeSceneName(); }

void SceneManager::SetAsyncProgressStep(float step) { gAsyncStep = std::clamp(step, 0.01f, 0.9f); }

std::optional<SceneManager::Entry> SceneManager::Unregister(std::string_view name) {
  auto it = Registry().find(Lower(name));
  if (it == Registry().end()) return std::nullopt;
  Entry e = std::move(it->second);
  Registry().erase(it);
  return e;
}

void SceneManager::RestoreBaseline() {
  // The static is initialised on the first call alone, so that call assigns the registry its own
  // copy.
  static const std::map<std::string, Entry> baseline = Registry();
  Registry() = baseline;
}

}  // namespace engine

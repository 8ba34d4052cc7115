#pragma once
// A template or scene registered for one test: the guard registers it and, on
// destruction, takes it out again or puts back what it replaced.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace engine::testing {

class ScopedTemplate {
 public:
  ScopedTemplate(std::string path, std::function<void(GameObject& root)> build)
      : path_(std::move(path)), replaced_(Resources::SetTemplate(path_, nullptr)) {
    Resources::RegisterTemplate(path_, std::move(build));
  }
  ~ScopedTemplate() { Resources::SetTemplate(path_, replaced_); }
  ScopedTemplate(const ScopedTemplate&) = delete;
  ScopedTemplate& operator=(const ScopedTemplate&) = delete;

 private:
  std::string path_;
  TemplateRef replaced_;
};

class ScopedScene {
 public:
  ScopedScene(std::string name, std::function<void()> recipe)
      : name_(std::move(name)), replaced_(SceneManager::Unregister(name_)) {
    SceneManager::Register(name_, std::move(recipe));
  }
  ~ScopedScene() {
    SceneManager::Unregister(name_);
    if (replaced_) SceneManager::Register(replaced_->name, std::move(replaced_->recipe));
  }
  ScopedScene(const ScopedScene&) = delete;
  ScopedScene& operator=(const ScopedScene&) = delete;

 private:
  std::string name_;
  std::optional<SceneManager::Entry> replaced_;
};

}  // namespace engine::testing

/*
 * Keeps templates by path and builds them into the current world; it also locates the assets
 * directory and reads text from it. Template lookups go through FindTemplate, where a registered
 * recipe wins over the providers, which are asked in the order they were added. The registry, the
 * provider list and the assets root are static state shared by the whole program.
 */
#include "engine/core/Resources.h"

#include <map>
#include <vector>

#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Created on first use, so a registration made during static initialisation finds the map ready.
// The transparent std::less<> allows lookup by string_view without building a string.
std::map<std::string, TemplateRef, std::less<>>& Templates() {
  static std::map<std::string, TemplateRef, std::less<>> t;
  return t;
}
std::vector<std::function<TemplateRef(std::string_view)>>& Providers() {
  static std::vector<std::function<TemplateRef(std::string_view)>> p;
  return p;
}
std::filesystem::path& AssetsRoot() {
  static std::filesystem::path p;
  return p;
}
std::string LastPart(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

void Resources::RegisterTemplate(std::string path, std::function<void(GameObject& root)> build) {
  auto t = std::make_shared<Template>();
  t->name = LastPart(path);
  t->path = path;
  t->build = std::move(build);
  // Registering a path again replaces its entry; a TemplateRef handed out earlier keeps the old
  // template alive.
  Templates()[std::move(path)] = std::move(t);
}

void Resources::AddTemplateProvider(std::function<TemplateRef(std::string_view path)> provider) {
  Providers().push_back(std::move(provider));
}

TemplateRef Resources::FindTemplate(std::string_view path) {
  auto it = Templates().find(path);
  if (it != Templates().end()) return it->second;
  for (auto& p : Providers())
    if (TemplateRef t = p(path)) return t;
  return nullptr;
}

bool Resources::HasTemplate(std::string_view path) { return FindTemplate(path) != nullptr; }

TemplateRef Resources::SetTemplate(std::string path, TemplateRef t) {
  TemplateRef previous;
  auto it = Templates().find(path);
  if (it != Templates().end()) {
    // Moved out before the erase destroys the entry, so a caller can pass it back later to restore
    // the registration.
    previous = std::move(it->second);
    Templates().erase(it);
  }
  if (t) Templates()[std::move(path)] = std::move(t);
  return previous;
}

void Resources::RestoreBaseline() {
  static const auto templates = Templates();
  Templates() = templates;
}

TemplateRef Resources::LoadTemplate(std::string_view path) {
  TemplateRef t = FindTemplate(path);
  if (!t) Log::ErrorOnce("template '" + std::string(path) + "' does not exist");
  return t;
}

// The directory set by SetAssetsDir comes first, then the environment variable, then a walk up
// from the executable. For /a/build/game the walk tries /a/build and then /a, but not the root
// directory. The build's own setting is the last resort.
std::filesystem::path Resources::AssetsDir() {
  if (!AssetsRoot().empty()) return AssetsRoot();
  if (const char* env = std::getenv("TAMSO_ASSETS")) return env;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      if (std::filesystem::is_directory(dir / "assets" / "LevelObject", ec)) return dir / "assets";
  }
#ifdef TAMSO_SOURCE_DIR
  return std::filesystem::path(TAMSO_SOURCE_DIR) / "assets";
#else
  return "assets";
#endif
}

void Resources::SetAssetsDir(std::filesystem::path dir) { AssetsRoot() = std::move(dir); }

std::filesystem::path Resources::AssetPath(std::string_view relative) { return AssetsDir() / std::string(relative); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  for (const char* ext : {".json", ".txt", ""}) {
    auto file = AssetPath(std::string(path) + ext);
    std::error_code ec;
    // The first candidate that exists and is not a directory decides the result: if Mission.json
    // is present but cannot be read, Mission.txt is not tried.
    if (!std::filesystem::exists(file, ec) || std::filesystem::is_directory(file, ec)) continue;
    std::string text, why;
    if (ReadRegularFile(file, MAX_CONTENT_FILE_BYTES, text, why)) return text;
    Log::ErrorOnce("text asset '" + std::string(path) + "': " + file.string() + " " + why);
    return std::nullopt;
  }
  Log::ErrorOnce("text asset '" + std::string(path) + "' does not exist under " + AssetsDir().string());
  return std::nullopt;
}

namespace {
GameObject* Build(const TemplateRef& t, const Vec3* position, Transform* parent) {
  if (!t) {
    Log::Error("cannot instantiate an empty template");
    return nullptr;
  }
  World::AwakeBatch batch;  // wakes the whole tree before returning
  GameObject* root = World::Current().CreateObject(t->name + " (Clone)", parent);
  try {
    if (t->build) t->build(*root);
  } catch (const std::exception& e) {
    // A recipe that throws is reported, yet the partly built root is kept, positioned and
    // returned, so a non-null result does not prove that the build finished.
    Log::Error("template '" + t->path + "' failed to build: " + e.what());
  }
  // Set after the recipe has run, so the caller's position overrides one the recipe gave the root.
  if (position) root->transform()->SetPosition(*position);
  return root;
}
}  // namespace

GameObject* Instantiate(const TemplateRef& t, Transform* parent) { return Build(t, nullptr, parent); }

GameObject* Instantiate(const TemplateRef& t, Vec3 position, Transform* parent) { return Build(t, &position, parent); }

}  // namespace engine

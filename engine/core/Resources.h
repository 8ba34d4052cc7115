#pragma once
// Resources by path: templates (recipes in code, or level files built into
// objects), text assets under assets/, sprites. A missing one is reported.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// A template builds a fresh object tree each time it is instantiated.
struct Template {
  std::string path;  // "Prefabs/Enemies/turtle"
  std::string name;  // the last part of the path
  std::function<void(GameObject& root)> build;
};

// A field that holds a template holds one of these (empty when unset).
using TemplateRef = std::shared_ptr<const Template>;

class Resources {
 public:
  static void RegisterTemplate(std::string path, std::function<void(GameObject& root)> build);
  // Supplies templates by path for a prefix (the level files); called when no
  // recipe is registered under the path. Returns null when it has none.
  static void AddTemplateProvider(std::function<TemplateRef(std::string_view path)> provider);
  // Null (and reported once) when there is no such template.
  static TemplateRef LoadTemplate(std::string_view path);
  // Null without a report.
  static TemplateRef FindTemplate(std::string_view path);
  static bool HasTemplate(std::string_view path);
  // Puts t under its path (null takes the path's registration out) and
  // returns what was registered there before (tests' scoped templates).
  static TemplateRef SetTemplate(std::string path, TemplateRef t);
  // Tests: the first call records the registered templates as they are (the
  // game's own); later calls put them back as recorded. Providers stay.
  static void RestoreBaseline();

  // Text asset "Mission" -> assets/Mission.json (or .txt, or the exact name).
  static std::optional<std::string> LoadText(std::string_view path);
  static std::filesystem::path AssetsDir();
  static void SetAssetsDir(std::filesystem::path dir);
  static std::filesystem::path AssetPath(std::string_view relative);
};

// Builds a template into the current world; woken before it returns. The
// object is named after the template with " (Clone)" appended.
GameObject* Instantiate(const TemplateRef& t, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& t, Vec3 position, Transform* parent = nullptr);

}  // namespace engine

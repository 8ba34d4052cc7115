// Templates and scenes registered for one test go away with their guard,
// and what they replaced comes back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/ScopedRegistration.h"

using namespace engine;

namespace {
class ScopedRegistration : public ::testing::Test {
 protected:
  void SetUp() override { engine::testing::ResetEngine(); }
  void TearDown() override {
    // Both names are cleared after every test here although each test registers just one of them,
    // so clearing has to cope with a name that is not registered.
    Resources::SetTemplate("Test/Scoped/Original", nullptr);
    SceneManager::Unregister("OriginalScene");
    engine::testing::ResetEngine();
  }
};

// Tells which builder a template holds by instantiating it and reading the name of the first child
// the builder added. The name is copied out before the instance is destroyed; no instance or no
// child gives an empty string.
std::string BuiltName(const char* path) {
  GameObject* g = Instantiate(Resources::FindTemplate(path));
  std::string name = g && g->transform()->childCount() ? g->transform()->GetChild(0)->gameObject()->name : "";
  if (g) Destroy(g);
  return name;
}

TEST_F(ScopedRegistration, TemplateIsRemovedOrRestored) {
  Resources::RegisterTemplate("Test/Scoped/Original",
                              [](GameObject& root) { GameObject::Create("original", root.transform()); });
  {
    // The inner block sets the life of the guards: one covers a path already registered, the other
    // a path with nothing beneath it. The checks after the block see what their destructors left.
    engine::testing::ScopedTemplate over("Test/Scoped/Original", [](GameObject& root) {
      GameObject::Create("replacement", root.transform());
    });
    engine::testing::ScopedTemplate fresh("Test/Scoped/Fresh", [](GameObject&) {});
    EXPECT_EQ(BuiltName("Test/Scoped/Original"), "replacement");
    EXPECT_TRUE(Resources::HasTemplate("Test/Scoped/Fresh"));
  }
  EXPECT_EQ(BuiltName("Test/Scoped/Original"), "original");
  EXPECT_FALSE(Resources::HasTemplate("Test/Scoped/Fresh"));
}

TEST_F(ScopedRegistration, SceneIsRemovedOrRestoredWithItsSpelling) {
  SceneManager::Register("OriginalScene", [] { GameObject::Create("original"); });
  {
    engine::testing::ScopedScene over("originalscene", [] { GameObject::Create("replacement"); });
    engine::testing::ScopedScene fresh("FreshScene", [] {});
    // Lookup ignores case and Canonical answers with the registered spelling, so the lower-case
    // result shows that the guard's spelling is in force, and OriginalScene after the block that
    // the first one returned.
    EXPECT_EQ(SceneManager::Canonical("ORIGINALSCENE"), "originalscene");
    EXPECT_TRUE(SceneManager::Exists("FreshScene"));
  }
  EXPECT_EQ(SceneManager::Canonical("originalscene"), "OriginalScene");
  EXPECT_FALSE(SceneManager::Exists("FreshScene"));
  // The spelling could return with the wrong builder, so the scene is also loaded and its object
  // looked for.
  SceneManager::LoadScene("OriginalScene");
  World::Current().Frame(1 / 60.f);
  EXPECT_NE(GameObject::Find("original"), nullptr);
}

}  // namespace

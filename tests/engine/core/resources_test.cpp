// Resources: templates and text assets by path, missing ones reported once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"
#include "engine/testing/ScopedRegistration.h"

using namespace engine;

namespace {
// Points Resources at a small directory of its own for the length of a test and puts the former
// directory back afterwards.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::testing::ResetEngine();
    // The tests compare error counts with exact numbers, so counting has to begin at zero.
    Log::ResetCounters();
    // Must be read before SetAssetsDir replaces it, since TearDown restores this value.
    saved = Resources::AssetsDir();
    // The process id keeps test programs that run at the same time out of one another's files.
    dir = std::filesystem::temp_directory_path() / ("core_resources_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Levels");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a test reads it.
    std::ofstream(dir / "Mission.json") << "{\"a\": 1}";
    std::ofstream(dir / "Levels" / "notes.txt") << "hello";
    Resources::SetAssetsDir(dir);
  }
  void TearDown() override {
    // Restored before the directory is deleted, so Resources is not left pointing at a path that
    // no longer exists.
    Resources::SetAssetsDir(saved);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir, saved;
};

// "Mission" finds Mission.json and "Levels/notes" finds notes.txt, so the extension may be left
// out for both kinds. The error count of 0 shows that looking for the right extension is not
// itself reported.
TEST_F(ResourcesTest, TextAssetsByPathWithOrWithoutExtension) {
  struct Case {
    const char* path;
    const char* text;
  };
  const Case cases[] = {{"Mission", "{\"a\": 1}"}, {"Mission.json", "{\"a\": 1}"}, {"Levels/notes", "hello"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto text = Resources::LoadText(c.path);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Two requests for one missing path add one error, so the count is 1 after the texts and 2 after
// the templates. The message must contain the path.
TEST_F(ResourcesTest, MissingOnesAreReportedOnceAndGiveNothing) {
  EXPECT_FALSE(Resources::LoadText("NoSuchText").has_value());
  EXPECT_FALSE(Resources::LoadText("NoSuchText").has_value());
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_NE(Log::LastError().find("NoSuchText"), std::string::npos);

  EXPECT_EQ(Resources::LoadTemplate("Prefabs/none"), nullptr);
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/none"), nullptr);
  EXPECT_EQ(Log::ErrorCount(), 2);
  EXPECT_NE(Log::LastError().find("Prefabs/none"), std::string::npos);

  size_t before = World::Current().Objects().size();
  // The null from a failed load may be passed straight on: Instantiate returns null and the object
  // count does not change.
  EXPECT_EQ(Instantiate(Resources::LoadTemplate("Prefabs/none")), nullptr);
  EXPECT_EQ(Instantiate(nullptr, Vec3{1, 2, 0}), nullptr);
  EXPECT_EQ(World::Current().Objects().size(), before);
  EXPECT_EQ(Resources::FindTemplate("Prefabs/none"), nullptr);
  EXPECT_FALSE(Resources::HasTemplate("Prefabs/none"));
}

// Holds a value the test can change on one instance to see whether another one changes with it.
struct Marker : Behaviour {
  int value = 0;
};

// The clone's name comes from the last part of the path, "turtle", with " (Clone)" added. Writing
// 7 into one instance leaves the other at 0, so nothing is shared between the two trees.
TEST_F(ResourcesTest, EachInstanceIsAFreshTreeNamedAsAClone) {
  engine::testing::ScopedTemplate turtle("Prefabs/Enemies/turtle", [](GameObject& root) {
    root.AddComponent<Marker>();
    GameObject::Create("shell", root.transform());
  });
  TemplateRef t = Resources::LoadTemplate("Prefabs/Enemies/turtle");
  ASSERT_NE(t, nullptr);
  GameObject* parent = GameObject::Create("holder");
  GameObject* a = Instantiate(t, Vec3{2, 3, 0}, parent->transform());
  GameObject* b = Instantiate(t);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->name, "turtle (Clone)");
  EXPECT_EQ(b->name, "turtle (Clone)");
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_EQ(a->transform()->position(), (Vec3{2, 3, 0}));
  a->GetComponent<Marker>()->value = 7;
  EXPECT_EQ(b->GetComponent<Marker>()->value, 0);
  // This also fails if neither instance has a shell, as two nulls would compare equal.
  EXPECT_NE(a->transform()->Find("shell"), b->transform()->Find("shell"));
}

TEST_F(ResourcesTest, ProvidersSupplyWhatIsNotRegistered) {
  Resources::AddTemplateProvider([](std::string_view path) -> TemplateRef {
    // Null is the provider's way of saying that it does not know the path.
    if (path != "LevelObject/TestLevel") return nullptr;
    auto t = std::make_shared<Template>();
    // The provider fills in path, name and build itself. The instance is named from the name
    // field, with the same " (Clone)" ending as a registered template.
    t->path = std::string(path);
    t->name = "TestLevel";
    t->build = [](GameObject& root) { GameObject::Create("ground", root.transform()); };
    return t;
  });
  GameObject* g = Instantiate(Resources::LoadTemplate("LevelObject/TestLevel"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->name, "TestLevel (Clone)");
  EXPECT_NE(g->transform()->Find("ground"), nullptr);
}

// The builder throws after adding its Marker. Instantiate does not let the exception through: it
// logs the message and returns the root with what had been added so far.
TEST_F(ResourcesTest, AFailingBuildIsReportedAndKeepsWhatWasBuilt) {
  Resources::RegisterTemplate("Prefabs/broken", [](GameObject& root) {
    root.AddComponent<Marker>();
    throw std::runtime_error("bad recipe");
  });
  // Declared outside the macro so that the result can still be checked after it.
  GameObject* g = nullptr;
  EXPECT_NO_THROW(g = Instantiate(Resources::LoadTemplate("Prefabs/broken")));
  ASSERT_NE(g, nullptr);
  EXPECT_NE(g->GetComponent<Marker>(), nullptr);
  EXPECT_NE(Log::LastError().find("bad recipe"), std::string::npos);
}

}  // namespace

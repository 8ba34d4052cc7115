// The scene singletons' one helper: set on wake, cleared only by the copy in
// the field, a second live copy reported; kept-alive ones keep the first.
#include <gtest/gtest.h>

#include "core/SceneSingleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

struct Panel : Behaviour {
  static inline Panel* Instance = nullptr;
  void Awake() override { SceneSingleton::Set(this, Instance, "Panel"); }
  void OnDestroy() override { SceneSingleton::Clear(this, Instance); }
};

struct Music : Behaviour {
  static inline Music* Instance = nullptr;
  void Awake() override { SceneSingleton::KeepFirst(this, Instance); }
  void OnDestroy() override { SceneSingleton::Clear(this, Instance); }
};

TEST(SceneSingleton, SetOnWakeClearedByItsOwnCopyOnly) {
  engine::testing::TestWorld world;
  Log::ResetCounters();
  Panel* first = GameObject::Create("a")->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance, first);
  EXPECT_EQ(Log::ErrorCount(), 0);

  Panel* second = GameObject::Create("b")->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance, second);
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_NE(Log::LastError().find("a second Panel"), std::string::npos);

  // The older copy going does not clear the newer one's field.
  Destroy(first->gameObject());
  world.StepFrame();
  EXPECT_EQ(Panel::Instance, second);
  Destroy(second->gameObject());
  world.StepFrame();
  EXPECT_EQ(Panel::Instance, nullptr);
}

TEST(SceneSingleton, KeptAliveKeepsTheFirstAndDropsLaterCopiesQuietly) {
  engine::testing::TestWorld world;
  Log::ResetCounters();
  Music* first = GameObject::Create("music")->AddComponent<Music>();
  GameObject* later = GameObject::Create("music again");
  later->AddComponent<Music>();
  Ref<GameObject> laterRef(later);
  world.StepFrame();
  EXPECT_EQ(Music::Instance, first);
  EXPECT_FALSE(laterRef);  // the copy went with its object
  EXPECT_EQ(Log::ErrorCount(), 0);
  Destroy(first->gameObject());
  world.StepFrame();
  EXPECT_EQ(Music::Instance, nullptr);
}

}  // namespace

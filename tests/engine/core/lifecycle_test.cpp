#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
std::vector<std::string> gLog;

struct Probe : Behaviour {
  std::string id;
  explicit Probe(std::string i = "p") : id(std::move(i)) {}
  void Awake() override { gLog.push_back(id + ".Awake"); }
  void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
  void Start() override { gLog.push_back(id + ".Start"); }
  void Update() override { gLog.push_back(id + ".Update"); }
  void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
};

struct Ticker : Behaviour {
  int ticks = 0;
  Routine Tick() {
    for (;;) {
      co_await WaitForSeconds{1};
      ++ticks;
    }
  }
};

class CoreSmoke : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); gLog.clear(); }
};
}  // namespace

TEST_F(CoreSmoke, CreateUpdateDestroy) {
  auto* g = GameObject::Create("a");
  g->AddComponent<Probe>();
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  World::Current().Frame(1 / 60.f);
  Destroy(g);
  World::Current().Frame(1 / 60.f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update",
                                            "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(CoreSmoke, RoutineStopsOnDeactivate) {
  auto* g = GameObject::Create("a");
  auto* t = g->AddComponent<Ticker>();
  t->StartRoutine(t->Tick());
  for (int i = 0; i < 130; ++i) World::Current().Frame(1 / 60.f);
  EXPECT_EQ(t->ticks, 2);
  g->SetActive(false);
  g->SetActive(true);
  for (int i = 0; i < 130; ++i) World::Current().Frame(1 / 60.f);
  EXPECT_EQ(t->ticks, 2);
}

// The one engine reset: whatever a test changed, the next one starts from
// the engine's defaults.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
// One piece of engine state: change moves it off its default and atDefault tells whether it is
// back. PutsItBackToTheDefault calls atDefault twice, before and after the change, so it has to
// hold on a freshly reset engine too.
struct ResetCase {
  const char* name;
  std::function<void()> change;
  std::function<bool()> atDefault;
};

// Carries the pending load from the AsyncLoad change to its check. It is empty at the first check,
// which counts as cancelled.
std::shared_ptr<AsyncOperation> gOp;

// A check may itself disturb the engine: AsyncLoad steps frames, AsyncStep registers a scene and
// RandomSeed uses up a draw. Such a check is good for one call after a reset.
const ResetCase RESET_CASES[] = {
    {"Gravity", [] { Physics::gravity = {0, -1}; },
     [] { return Physics::gravity.x == 0 && Physics::gravity.y == -9.81f; }},
    {"LogSwitch", [] { Log::SetEnabled(false); }, [] { return Log::Enabled(); }},
    {"ReportedErrors", [] { Log::Error("a test error"); }, [] { return Log::ErrorCount() == 0; }},
    {"LayerMatrix", [] { Physics::SetLayerCollision(3, 4, false); },
     [] { return Physics::GetLayerCollision(3, 4); }},
    {"TimeScale", [] { Time::timeScale = 0; }, [] { return Time::timeScale == 1; }},
    {"Clocks",
     [] {
       World::Current().Frame(0.5f);
       World::Current().Frame(0.5f);
     },
     [] { return Time::frameCount == 0 && Time::timeAsDouble == 0 && Time::unscaledTime == 0; }},
    {"KeptAliveObjects", [] { DontDestroyOnLoad(GameObject::Create("survivor")); },
     [] { return World::Current().Objects().empty(); }},
    {"RegisteredTemplate", [] { Resources::RegisterTemplate("Test/Reset/Leftover", [](GameObject&) {}); },
     [] { return !Resources::HasTemplate("Test/Reset/Leftover"); }},
    {"RegisteredScene", [] { SceneManager::Register("LeftoverScene", [] {}); },
     [] { return !SceneManager::Exists("LeftoverScene"); }},
    {"AsyncLoad",
     [] {
       SceneManager::Register("LeftoverScene", [] { GameObject::Create("built"); });
       gOp = SceneManager::LoadSceneAsync("LeftoverScene");
       World::Current().Frame(1 / 60.f);
     },
     [] {
       bool cancelled = !gOp || (gOp->isDone() && gOp->isCancelled());
       gOp.reset();
       // Six more frames give a load that outlived the reset time to build its object and name its
       // scene, so both must still be empty afterwards.
       for (int i = 0; i < 6; ++i) World::Current().Frame(1 / 60.f);
       return cancelled && World::Current().Objects().empty() && SceneManager::ActiveSceneName().empty();
     }},
    {"AsyncStep",
     [] { SceneManager::SetAsyncProgressStep(0.5f); },
     [] {
       SceneManager::Register("StepScene", [] {});
       auto op = SceneManager::LoadSceneAsync("StepScene");
       World::Current().Frame(1 / 60.f);
       // The default step is measured through a load: one frame must bring it to 0.25. The value
       // is read before the reset below, which ends the load.
       bool ok = op->progress() == 0.25f;
       engine::testing::ResetEngine();
       return ok;
     }},
    {"RandomSeed", [] { Random::Range(0, 100); },
     [] {
       // The upper bound of Range is exclusive, so it matches a distribution over 0 to 999999.
       // Only the first draw after seeding is compared; without a reseed, the draw made by the
       // change would shift the sequence by one.
       std::mt19937 fresh(12345);
       return Random::Range(0, 1000000) == std::uniform_int_distribution<int>(0, 999999)(fresh);
     }},
    {"Screen", [] { Screen::width = 100; }, [] { return Screen::width == 1280 && Screen::height == 720; }},
    {"OpenedLinks", [] { Application::OpenURL("https://example.com/"); },
     [] { return Application::openedURLs().empty(); }},
};

class EngineReset : public ::testing::TestWithParam<ResetCase> {
 protected:
  void SetUp() override { engine::testing::ResetEngine(); }
  void TearDown() override { engine::testing::ResetEngine(); }
};

TEST_P(EngineReset, PutsItBackToTheDefault) {
  ASSERT_TRUE(GetParam().atDefault()) << "not at the default before the change";
  // Clears what the first check left behind, so that the reset after the change is the one being
  // tested.
  engine::testing::ResetEngine();
  GetParam().change();
  engine::testing::ResetEngine();
  EXPECT_TRUE(GetParam().atDefault());
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EngineReset, ::testing::ValuesIn(RESET_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The tamso executable: sets up the player's store and the services, then
// runs the game in a window or headless.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "art/GameContent.h"
#include "app/LaunchOptions.h"
#include "level/LevelCheck.h"
#include "frontend/LoadingScene.h"
#include "player/EventLog.h"
#include "player/InputScript.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/SceneNames.h"
#include "services/ServicesSetup.h"

using namespace engine;

// Help and the level check return before the data directory, settings or services are touched. The
// rest is ordered: directory, settings, services, art, first scene, run, save.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = LaunchOptions::Parse(args, error);
  if (!parsed) {
    std::fprintf(stderr, "%s\n", error.c_str());
    // Exit code 2 marks a bad command line.
    return 2;
  }
  const LaunchOptions& opt = *parsed;
  if (opt.help) {
    std::puts(LaunchOptions::Usage().c_str());
    return 0;
  }

  if (opt.checkLevels) {
    RegisterGameContent({.pixels = false, .samples = false});
    return CheckLevels(std::cout);
  }

  // Without --play-level the script replays from the run's start.
  if (!opt.inputFile.empty()) UseInputScript(opt.inputScript, opt.playLevel == 0);
  EnableEventLog(opt.logEvents);

  // Tests whether a seed was given, not its value, so --seed 0 is a fixed seed too.
  Random::Seed(opt.seed ? *opt.seed : uint32_t(std::random_device{}()));

  std::error_code ec;
  // Comes before OpenFile because settings.db lives in this directory. The error_code overload
  // reports failure without throwing.
  std::filesystem::create_directories(opt.dataDir, ec);
  Prefs::Install(SettingsStore::OpenFile(std::filesystem::path(opt.dataDir) / "settings.db"));

  InstallServices(opt.dataDir, opt.logAnalytics, !opt.headless);

  // A headless run still needs pixels when it has to write a screenshot, but it gets no samples.
  const bool drawing = !opt.headless || !opt.screenshot.empty();
  RegisterGameContent({.pixels = drawing, .samples = !opt.headless});

  if (opt.logScenes) {
    // Hooked before the first LoadScene, so the boot scene can be reported too.
    World::AddHook(FrameStage::SceneLoaded, [] {
      std::printf("scene %s\n", SceneManager::ActiveSceneName().c_str());
      // Shows each line at once even when stdout is a pipe, which is normally buffered in blocks.
      std::fflush(stdout);
    });
  }

  // Set before the boot scene is loaded; 0 means no direct level.
  LoadingScene::directLevel = opt.playLevel;
  SceneManager::LoadScene(scenes::BOOT);

  RunOptions run;
  run.headless = opt.headless;
  run.frames = opt.frames;
  run.screenshotPath = opt.screenshot;
  run.title = "Tamso";
  int code = Application::Run(run);
  Prefs::Save();
  return code;
}

// tamso_find_solution: finds an input script that wins a level from its start
// and writes it to tests/solutions/Level<N>.input.
//
//   build/tamso_find_solution [--out DIR] [--seed N] LEVEL...
//   build/tamso_find_solution --all     (every assets/LevelObject/Level<N>.tmj)
//
// The hero holds right the whole way; the search adds jumps one at a time.
// Each trial plays the level headless in a child process (the real game, as
// `tamso --headless --play-level N --input ...` plays it) and reports where
// the run failed: the hero died, or stopped moving right. The next jump is the
// press time and hold that carries the run furthest past that point.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "art/GameContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "frontend/LoadingScene.h"
#include "player/InputScript.h"
#include "player/TamsoPlayerController.h"
#include "scenes/SceneNames.h"
#include "services/ServicesSetup.h"

using namespace engine;

namespace {

struct Jump {
  double at, hold;
};

struct Trial {
  bool won = false;
  double failTime = 0;  // game time of the death or of the stop
  double maxX = -1e9;
};

constexpr double RUN_START = 0.2;

// A level's hand-written opening (tools/routes/Level<N>.prefix): the way
// through its secret area, which holding right never finds. The search runs
// on from the opening's last line, which presses right again.
struct Prefix {
  std::string text;
  double end = RUN_START;
};
Prefix gPrefix;

Prefix ReadPrefix(int level) {
  Prefix p;
  std::ifstream in("tools/routes/Level" + std::to_string(level) + ".prefix");
  if (!in) return p;
  std::ostringstream all;
  for (std::string line; std::getline(in, line);) {
    all << line << "\n";
    std::istringstream l(line);
    double t;
    if (line.empty() || line[0] == '#' || !(l >> t)) continue;
    p.end = t;
  }
  p.text = all.str();
  return p;
}
constexpr double STUCK_SECONDS = 0.8;
constexpr double LIMIT_SECONDS = 150;

std::string Script(const std::vector<Jump>& jumps) {
  std::ostringstream s;
  if (gPrefix.text.empty()) s << RUN_START << " press right\n";
  else s << gPrefix.text;
  for (const Jump& j : jumps) {
    s << j.at << " press jump\n";
    s << j.at + j.hold << " release jump\n";
  }
  return s.str();
}

// One headless play of the level in a child process.
Trial Play(int level, uint32_t seed, const std::vector<Jump>& jumps, const std::string& dataDir) {
  int fd[2];
  if (pipe(fd) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    // The game's own messages would drown the search's.
    if (!std::getenv("TAMSO_FIND_VERBOSE")) {
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
    }
    const std::string path = dataDir + "/trial.input";
    std::ofstream(path) << Script(jumps);
    std::string err;
    LoadInputScript(path, err);
    Random::Seed(seed);
    // Fresh progress (the in-memory store) with the level as the highest
    // unlocked one, as the replay test starts it.
    Prefs::SetInt("GameLevel", level);
    InstallServices(dataDir, false, false);
    LoadingScene::directLevel = level;
    Trial t;
    double lastAdvance = 0, startTime = -1;
    World::AddHook(FrameStage::Render, [&] {
      GameController* gc = GameController::Instance;
      TamsoPlayerController* hero = TamsoPlayerController::Instance;
      if (!gc || !hero || !gc->enabled()) return;
      if (startTime < 0) startTime = Time::time;
      const double now = Time::time - startTime;
      // The opening is the route's own business: judged from its end on.
      if (now < gPrefix.end) {
        lastAdvance = now;
        return;
      }
      const double x = hero->transform()->position().x;
      if (gc->gameState == GameController::WIN) {
        t.won = true;
        t.failTime = now;
        Application::Quit();
        return;
      }
      if (x > t.maxX + 0.05) {
        t.maxX = x;
        lastAdvance = now;
      }
      if (hero->IsDead() || gc->gameState == GameController::GAMEOVER ||
          (now > gPrefix.end + 1 && now - lastAdvance > STUCK_SECONDS) || now > LIMIT_SECONDS) {
        t.failTime = hero->IsDead() ? now : lastAdvance;
        Application::Quit();
      }
    });
    SceneManager::LoadScene(scenes::BOOT);
    RunOptions run;
    run.headless = true;
    run.frames = int(LIMIT_SECONDS * 60) + 600;
    Application::Run(run);
    if (write(fd[1], &t, sizeof t) != ssize_t(sizeof t)) _exit(1);
    _exit(0);
  }
  close(fd[1]);
  Trial t;
  if (read(fd[0], &t, sizeof t) != ssize_t(sizeof t)) t = {};
  close(fd[0]);
  waitpid(pid, nullptr, 0);
  return t;
}

bool Better(const Trial& a, const Trial& b) {
  if (a.won != b.won) return a.won;
  if (a.won) return a.failTime < b.failTime;
  if (a.maxX != b.maxX) return a.maxX > b.maxX;
  return a.failTime > b.failTime;
}

bool Solve(int level, uint32_t seed, const std::filesystem::path& outDir) {
  const std::string dataDir = std::filesystem::temp_directory_path() / ("tamso_find_" + std::to_string(getpid()));
  std::filesystem::create_directories(dataDir);
  gPrefix = ReadPrefix(level);
  std::vector<Jump> jumps;
  Trial best = Play(level, seed, jumps, dataDir);
  for (int step = 0; step < 80 && !best.won; ++step) {
    std::cerr << "level " << level << ": run ends at " << best.failTime << " s, x " << best.maxX << "\n";
    std::vector<Jump> bestJumps;
    Trial bestNext;
    bool found = false;
    // Add a jump before the failure; failing that, move the last jump too.
    for (int back = 0; back <= 1 && !(found && Better(bestNext, best)); ++back) {
      std::vector<Jump> kept = jumps;
      if (back == 1) {
        if (kept.empty()) break;
        kept.pop_back();
      }
      const double earliest = kept.empty() ? gPrefix.end : kept.back().at + kept.back().hold + 0.05;
      const double window = back == 0 ? 1.6 : 3.0;
      for (double at = best.failTime + 0.5; at >= best.failTime - window && at >= earliest; at -= 0.05) {
        for (double hold : {0.35, 0.2, 0.1}) {
          std::vector<Jump> next = kept;
          next.push_back({double(int(at * 100 + 0.5)) / 100, hold});
          Trial t = Play(level, seed, next, dataDir);
          if (!found || Better(t, bestNext)) {
            found = true;
            bestNext = t;
            bestJumps = next;
          }
        }
        if (found && bestNext.won) break;
      }
    }
    if (!found || !Better(bestNext, best)) {
      std::cerr << "level " << level << ": no jump gets past x " << best.maxX << "; the best script:\n"
                << Script(jumps);
      return false;
    }
    jumps = bestJumps;
    best = bestNext;
  }
  std::filesystem::remove_all(dataDir);
  if (!best.won) return false;
  std::filesystem::create_directories(outDir);
  const auto path = outDir / ("Level" + std::to_string(level) + ".input");
  std::ofstream out(path);
  out << "# Wins level " << level << " from its start (written by tamso_find_solution, seed " << seed << ").\n"
      << Script(jumps);
  std::cerr << "level " << level << ": won at " << best.failTime << " s -> " << path.string() << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path outDir = "tests/solutions";
  uint32_t seed = 3;
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) outDir = argv[++i];
    else if (a == "--seed" && i + 1 < argc) seed = uint32_t(std::stoul(argv[++i]));
    else if (a == "--all")
      for (int n = 1; std::filesystem::exists("assets/LevelObject/Level" + std::to_string(n) + ".tmj"); ++n)
        levels.push_back(n);
    else levels.push_back(std::stoi(a));
  }
  if (levels.empty()) {
    std::cerr << "usage: tamso_find_solution [--out DIR] [--seed N] (--all | LEVEL...)\n";
    return 2;
  }
  RegisterGameContent({.pixels = false, .samples = false});
  int failed = 0;
  for (int level : levels) failed += !Solve(level, seed, outDir);
  return failed ? 1 : 0;
}

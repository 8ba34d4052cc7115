// Every shipped level's recorded winning script, replayed through the
// executable from the level's start: the level is won once, the
// level-complete path runs once, the next level is unlocked and the stars
// taken are saved.
#include <gtest/gtest.h>

#include "tests/player/event_lines.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/TiledMap.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path SOLUTIONS = fs::path(TAMSO_SOURCE_DIR) / "tests" / "solutions";

// Every Level<N>.tmj shipped, in order; the numbers need not run without a gap.
std::vector<int> ShippedLevels() {
  std::vector<int> levels;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(TAMSO_SOURCE_DIR) / "assets" / "LevelObject")) {
    const std::string name = e.path().filename().string();
    if (name.size() <= 9 || name.rfind("Level", 0) != 0 || e.path().extension() != ".tmj") continue;
    const std::string digits = name.substr(5, name.size() - 9);
    if (digits.find_first_not_of("0123456789") == std::string::npos) levels.push_back(std::stoi(digits));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

int Count(const std::string& out, const std::string& line) {
  std::istringstream in(out);
  int n = 0;
  for (std::string l; std::getline(in, l);) n += WithoutFrame(l) == line;
  return n;
}

int CountPrefix(const std::string& out, const std::string& prefix) {
  std::istringstream in(out);
  int n = 0;
  for (std::string l; std::getline(in, l);) n += WithoutFrame(l).rfind(prefix, 0) == 0;
  return n;
}

class LevelSolution : public ::testing::TestWithParam<int> {};

TEST_P(LevelSolution, WinsTheLevelFromItsStart) {
  const int level = GetParam();
  const fs::path script = SOLUTIONS / ("Level" + std::to_string(level) + ".input");
  ASSERT_TRUE(fs::exists(script)) << "no winning script for level " << level << ": run tamso_find_solution";
  // A folder of this process's own, so runs side by side never share a save.
  const fs::path dir =
      fs::temp_directory_path() / ("tamso-solution-" + std::to_string(getpid()) + "-" + std::to_string(level));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The level is the highest unlocked one, as when the map offers it.
    auto seed = engine::SettingsStore::OpenFile(dir / "settings.db");
    ASSERT_TRUE(seed);
    seed->SetInt("GameLevel", level);
  }
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + TAMSO_BINARY + "' --headless --play-level " +
                    std::to_string(level) + " --frames 9000 --seed 3 --log-events --log-analytics --input '" +
                    script.string() + "' --data-dir '" + dir.string() + "' 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t n;
  while (p && (n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int status = p ? pclose(p) : -1;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;

  const std::string lv = std::to_string(level);
  EXPECT_EQ(Count(out, "event game_state WIN"), 1) << out;
  EXPECT_EQ(Count(out, "event level_end " + lv + " win"), 1) << out;
  EXPECT_EQ(CountPrefix(out, "event level_end " + lv + " lose"), 0) << out;
  EXPECT_EQ(CountPrefix(out, "event hero_die"), 0) << out;
  // The level-complete path: the hero walked into the castle and it ran once.
  EXPECT_EQ(CountPrefix(out, "event level_complete"), 1) << out;
  const int stars = Count(out, "event pickup star");
  // A level with a secret area is won through it: in once and out once.
  std::string error;
  auto map = engine::TiledMap::Load(fs::path(TAMSO_SOURCE_DIR) / "assets" / "LevelObject" / ("Level" + lv + ".tmj"), &error);
  ASSERT_TRUE(map) << error;
  if (map->properties.GetInt("mapHidden", -2) != -2) {
    EXPECT_EQ(CountPrefix(out, "event secret_area enter"), 1) << out;
    EXPECT_EQ(CountPrefix(out, "event secret_area exit"), 1) << out;
  }

  auto store = engine::SettingsStore::OpenFile(dir / "settings.db");
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("GameLevel", 1), level + 1);
  EXPECT_EQ(store->GetInt("level_stars_" + lv, -1), std::min(stars, 3));
  EXPECT_GT(stars, 0) << "the script takes no star";
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolution, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace

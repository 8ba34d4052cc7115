// The whole path through the real scenes, headless: the main menu's play,
// the map's first level, the pause panel's way back to the map.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Seconds of the whole run, unscaled: the loading screen, the menu, the map
// (its daily reward on a new day), then level 1, paused and left.
constexpr const char* SCRIPT = R"(6 tap BtnPlay
8 tap BtnClosePanelDaily
9 tap Level1
20 tap BtnPause
22 tap BtnMap
)";

std::vector<std::string> SceneLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (l.rfind("scene ", 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

TEST(MenuPath, FromTheMainMenuThroughTheMapIntoLevelOneAndBack) {
  auto dir = std::filesystem::temp_directory_path() / ("tamso-menu-path-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "run.txt") << SCRIPT;
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + TAMSO_BINARY +
                    "' --headless --frames 2000 --seed 5 --log-scenes --input '" + (dir / "run.txt").string() +
                    "' --data-dir '" + (dir / "data").string() + "' 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t n;
  while (p && (n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int status = p ? pclose(p) : -1;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(SceneLines(out), (std::vector<std::string>{"scene Boot", "scene mainMenu", "scene mapMenu", "scene MainPlay",
                                                       "scene mapMenu"}))
      << out;
  std::filesystem::remove_all(dir);
}

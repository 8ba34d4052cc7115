/*
 * Runs whole application loops and checks what comes out: exit codes, the saved screenshot,
 * callback order and logged errors. Scenes are built inside a TestWorld, which has to exist before
 * the first object is created. The headless runs happen in this process, while the missing display
 * is tested by starting the real binary as a child. Probe components and quit callbacks append to
 * one shared list, which lets a test compare the order of events across both. Argument parsing,
 * pause events and link opening are tested without starting a run.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/test_sprites.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// Shared by the tests in this file and not reset by itself, so a test that compares it clears it
// first.
std::vector<std::string> gOrder;

// Records the quit and pause messages a behaviour receives, in the order they arrive.
struct QuitProbe : Behaviour {
  void OnApplicationQuit() override { gOrder.push_back("OnApplicationQuit"); }
  void OnApplicationPause(bool paused) override { gOrder.push_back(paused ? "pause" : "resume"); }
};

struct Pixel {
  int r, g, b;
};

// Reads one pixel with y counted from the top. The surface must be RGBA32 and the point inside it,
// as nothing is checked here. Rows are stepped by pitch because SDL may pad them beyond width
// times 4.
Pixel At(SDL_Surface* s, int x, int y) {
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};  // RGBA32 is byte order R, G, B, A
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / name).string();
}

}  // namespace

TEST(ApplicationRun, AHeadlessRunOfNFramesWritesAScreenshotOfWhatWasOnScreen) {
  TestWorld world;
  testsprites::Install();
  gOrder.clear();
  auto* camObj = GameObject::Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  // Half the visible height: 10 units over 180 pixels gives the 18 pixels per unit used below.
  cam->orthographicSize = 5;
  cam->backgroundColor = Color(0, 0, 1);
  GameObject::Create("block")->AddComponent<SpriteRenderer>("green");  // 2 x 2 units at the centre
  Canvas* canvas = uifixture::MakeCanvas();
  uifixture::Place("corner", canvas->transform(), 0, 0, 100, 100)->AddComponent<Image>()->color = Color(1, 0, 0);
  // The label spans 520 to 720 in canvas units from the bottom. At a quarter scale that is 130 to
  // 180 pixels up, which is rows 0 to 50 of the image.
  auto* label = uifixture::Place("label", canvas->transform(), 0, 520, 1280, 200)->AddComponent<Text>("HELLO");
  label->fontSize = 150;
  label->color = Color(1, 1, 1);
  // At a quarter scale the dial covers x 250 to 300 and rows 80 to 130. Its centre is at (275,
  // 105), so the samples at x 260 and 290 fall on either side of it.
  auto* dial = uifixture::Place("dial", canvas->transform(), 1000, 200, 200, 200)->AddComponent<Image>();
  dial->color = Color(1, 1, 0);
  dial->type = Image::Type::Filled;
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->fillOrigin = 0;  // from the bottom, clockwise: half fills the left side
  dial->fillAmount = 0.5f;
  GameObject::Create("probe")->AddComponent<QuitProbe>();

  int frames = 0;
  // The callbacks capture locals by reference, so they must not be called once the test has
  // returned.
  Application::AddFrameCallback([&] { ++frames; });
  Application::AddQuitCallback([&] { gOrder.push_back("quit callback"); });

  RunOptions opt;
  opt.headless = true;
  opt.frames = 3;
  opt.width = 320;
  opt.height = 180;
  opt.screenshotPath = TempPath("shots/run.png");
  // Removes a picture left by an earlier run, which could otherwise pass for this run's output.
  std::filesystem::remove(opt.screenshotPath);
  ASSERT_EQ(Application::Run(opt), Application::EXIT_OK);
  EXPECT_EQ(frames, 3);
  // Reaching the frame limit also sends the quit events, once each and behaviours first, although
  // nothing called Quit.
  EXPECT_EQ(gOrder, (std::vector<std::string>{"OnApplicationQuit", "quit callback"}));

  SDL_Surface* loaded = IMG_Load(opt.screenshotPath.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 320);
  EXPECT_EQ(loaded->h, 180);
  // Converted because the PNG loader chooses its own pixel format, while At relies on four bytes
  // in a fixed order.
  SDL_Surface* px = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(px, nullptr);
  // 18 pixels per unit: the sprite covers 36 x 36 pixels round the centre;
  // the canvas is a quarter of its reference size, so the corner image is
  // 25 x 25 pixels at the bottom left.
  Pixel bg = At(px, 20, 100), sprite = At(px, 160, 90), corner = At(px, 5, 175), aboveCorner = At(px, 5, 150);
  // Colours are tested with wide margins instead of exact values, so small rendering differences
  // do not fail the run.
  EXPECT_TRUE(bg.b > 200 && bg.r < 50 && bg.g < 50) << bg.r << "," << bg.g << "," << bg.b;
  EXPECT_TRUE(sprite.g > 200 && sprite.r < 50 && sprite.b < 50) << sprite.r << "," << sprite.g << "," << sprite.b;
  EXPECT_TRUE(corner.r > 200 && corner.g < 50 && corner.b < 50) << corner.r << "," << corner.g << "," << corner.b;
  // Row 150 is 30 pixels above the bottom edge, just over the 25 pixel corner image, so the
  // background must show there.
  EXPECT_TRUE(aboveCorner.b > 200 && aboveCorner.r < 50);
  Pixel dialLeft = At(px, 260, 105), dialRight = At(px, 290, 105);
  EXPECT_TRUE(dialLeft.r > 200 && dialLeft.g > 200 && dialLeft.b < 50) << dialLeft.r << "," << dialLeft.b;
  EXPECT_TRUE(dialRight.b > 200 && dialRight.r < 50) << dialRight.r << "," << dialRight.b;
  // The label draws white letters in the top band.
  int bright = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 320; ++x) {
      Pixel p = At(px, x, y);
      if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
    }
  EXPECT_GT(bright, 20);
  SDL_FreeSurface(px);
}

// Quit called from a frame callback lets frame 2 finish and starts no third one.
TEST(ApplicationRun, QuitEndsTheRunAfterTheCurrentFrameInOrder) {
  TestWorld world;
  gOrder.clear();
  GameObject::Create("probe")->AddComponent<QuitProbe>();
  int frames = 0;
  Application::AddFrameCallback([&] {
    if (++frames == 2) Application::Quit();
  });
  Application::AddQuitCallback([&] { gOrder.push_back("quit callback"); });
  RunOptions opt;
  opt.headless = true;
  // With -1 there is no frame limit, so only the Quit call ends this run.
  opt.frames = -1;
  EXPECT_EQ(Application::Run(opt), Application::EXIT_OK);
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(Application::isRunning());
  EXPECT_EQ(gOrder, (std::vector<std::string>{"OnApplicationQuit", "quit callback"}));
}

TEST(ApplicationRun, AScreenshotThatCannotBeWrittenIsAFailedRun) {
  TestWorld world;
  std::string blocker = TempPath("not-a-dir");
  // A plain file now stands where the screenshot path needs a folder. The temporary stream closes
  // at the end of the statement, so the file exists before the run starts.
  std::ofstream(blocker) << "x";
  RunOptions opt;
  opt.headless = true;
  opt.frames = 1;
  opt.screenshotPath = blocker + "/shot.png";
  // Errors are compared with a count taken beforehand, so earlier ones do not matter.
  int errors = Log::ErrorCount();
  EXPECT_EQ(Application::Run(opt), Application::EXIT_SCREENSHOT_FAILED);
  EXPECT_GT(Log::ErrorCount(), errors);
}

TEST(ApplicationRun, WithoutADisplayTheWindowRunStopsWithItsOwnCodeAndAHint) {
  std::string err = TempPath("nodisplay.txt");
  // No runtime folder either, as in a bare container: still one line.
  std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '") +
                    TAMSO_BINARY + "' --frames 1 2>'" + err + "'";
  // std::system returns a wait status, not an exit code, so a normal exit is confirmed before the
  // code is extracted.
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), Application::EXIT_NO_DISPLAY);
  std::ifstream in(err);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(ss.str().find("no display"), std::string::npos) << ss.str();
  EXPECT_NE(ss.str().find("--headless"), std::string::npos) << ss.str();
  const std::string text = ss.str();
  // Exactly one newline means that no other warning was printed next to the hint.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

// Each row gives a command line and the options expected from it. Arguments the parser does not
// know, such as --data-dir and its value, come back in rest in their original order.
TEST(ApplicationArgs, OptionsAreReadAndBadValuesRefused) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    bool headless;
    int frames;
    int width;
    std::vector<std::string> rest;
  };
  const Case cases[] = {
      {{"tamso"}, true, false, -1, 1280, {}},
      {{"tamso", "--headless", "--frames", "120", "--width", "640"}, true, true, 120, 640, {}},
      {{"tamso", "--data-dir", "/tmp/x", "--headless"}, true, true, -1, 1280, {"--data-dir", "/tmp/x"}},
      {{"tamso", "--frames"}, false, false, -1, 1280, {}},
      {{"tamso", "--frames", "ten"}, false, false, -1, 1280, {}},
      {{"tamso", "--width", "0"}, false, false, -1, 1280, {}},
      {{"tamso", "--frame-time", "-1"}, false, false, -1, 1280, {}},
  };
  for (const Case& c : cases) {
    // Fresh options for each row, so untouched fields show the defaults: no frame limit and a
    // width of 1280.
    RunOptions o;
    std::vector<std::string> rest;
    std::string error;
    bool ok = Application::ParseArgs(int(c.args.size()), c.args.data(), o, &rest, &error);
    std::string label = c.args.size() > 1 ? c.args[1] : "(none)";
    EXPECT_EQ(ok, c.ok) << label;
    // A refused command line only has to give a message. The remaining columns of such a row are
    // not compared.
    if (!ok) {
      EXPECT_FALSE(error.empty()) << label;
      continue;
    }
    EXPECT_EQ(o.headless, c.headless) << label;
    EXPECT_EQ(o.frames, c.frames) << label;
    EXPECT_EQ(o.width, c.width) << label;
    EXPECT_EQ(rest, c.rest) << label;
  }
}

// Only a change of the paused state is delivered, so repeating the same value adds nothing to the
// list.
TEST(ApplicationEvents, PauseAndResumeReachBehavioursOnceEach) {
  TestWorld world;
  gOrder.clear();
  GameObject::Create("probe")->AddComponent<QuitProbe>();
  Application::SetPaused(true);
  Application::SetPaused(true);
  Application::SetPaused(false);
  Application::SetPaused(false);
  EXPECT_EQ(gOrder, (std::vector<std::string>{"pause", "resume"}));
}

// Three addresses are opened. The one with a leading dash and the one with a space log an error
// each, yet all three are recorded in call order.
TEST(ApplicationEvents, LinksAreRecordedAndOnlyPlainLinksHandedOn) {
  TestWorld world;
  int errors = Log::ErrorCount();
  Application::OpenURL("https://example.org/game?id=1");
  EXPECT_EQ(Log::ErrorCount(), errors);
  Application::OpenURL("--help");
  Application::OpenURL("https://example.org/a b");
  EXPECT_EQ(Log::ErrorCount(), errors + 2);
  EXPECT_EQ(Application::openedURLs(),
            (std::vector<std::string>{"https://example.org/game?id=1", "--help", "https://example.org/a b"}));
}

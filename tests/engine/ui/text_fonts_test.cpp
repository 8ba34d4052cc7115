// The font cache closes with the application: no font and no SDL_ttf left
// open at exit, and text measured afterwards opens them again.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "engine/app/Application.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::TestWorld;

TEST(TextFonts, ShutdownClosesTheFontsAndReopensThemOnDemand) {
  TestWorld world;
  const float before = Text::MeasureWidth("Level 12", 20, false);
  Text::MeasureWidth("Level 12", 20, true);  // a bold face too
  ASSERT_GT(TTF_WasInit(), 0) << "measuring opens the fonts";

  RunOptions opt;
  opt.headless = true;
  opt.frames = 1;
  ASSERT_EQ(Application::Run(opt), Application::EXIT_OK);
  EXPECT_EQ(TTF_WasInit(), 0) << "SDL_ttf is still running after shutdown";

  EXPECT_FLOAT_EQ(Text::MeasureWidth("Level 12", 20, false), before);
  EXPECT_GT(TTF_WasInit(), 0);
}

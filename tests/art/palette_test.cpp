/*
 * Checks which palette a theme number selects, and that a palette's outline is darker than its
 * five fills.
 */
#include <gtest/gtest.h>

#include "art/Palette.h"

using engine::Color32;

namespace {

TEST(PaletteTest, ThemeNumbersPickTheirPalettes) {
  // Numbers without a palette of their own, here 0, 8 and -2, fall back to spring.
  struct Case { int theme; const char* name; } cases[] = {
      {5, "winter"}, {6, "spring"}, {7, "boss castle"}, {9, "dungeon"}, {10, "desert"},
      {11, "ghost castle"}, {12, "wedding castle"}, {13, "christmas"}, {0, "spring"}, {8, "spring"}, {-2, "spring"},
  };
  for (const Case& c : cases) EXPECT_EQ(Palette::ForTheme(c.theme).name, c.name) << c.theme;
}

TEST(PaletteTest, OutlinesAreDarkerThanTheFills) {
  // Weighted brightness: (200, 100, 50) gives 60 + 59 + 5.5 = 124.5.
  auto luma = [](Color32 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  for (int theme : {5, 6, 7, 9, 10, 11, 12, 13}) {
    const Palette& p = Palette::ForTheme(theme);
    for (Color32 fill : {p.ground, p.brick, p.block, p.pipe, p.platform}) {
      EXPECT_LT(luma(p.outline), luma(fill)) << p.name;
    }
  }
}

}  // namespace

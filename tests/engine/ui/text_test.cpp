/*
 * Checks how tagged text is split into styled runs, how it is cut for a partial display, and how a
 * Text component breaks it into lines. The parsing tests work on plain strings and need no world.
 * The layout test uses real font measurements, so it derives its widths from a measured word and
 * checks properties of the lines rather than fixed pixel values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using engine::testing::TestWorld;

TEST(RichText, TagsSplitTheTextIntoStyledRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  const Color W = Color::White(), R = Color::FromBytes(255, 0, 0);
  // Text outside any tag takes the base style passed to the parser: white, size 20, not bold. The
  // space between two tagged words forms a run of its own. In an eight-digit colour the last pair
  // is alpha, so 80 is 128 / 255.
  const Case cases[] = {
      {"plain", {{"plain", W, false, 20}}},
      {"a<color=#ff0000>red</color>b", {{"a", W, false, 20}, {"red", R, false, 20}, {"b", W, false, 20}}},
      {"<b>Bold</b> <size=40>big</size>", {{"Bold", W, true, 20}, {" ", W, false, 20}, {"big", W, false, 40}}},
      {"<color=#ff000080>half</color>", {{"half", R.WithAlpha(128 / 255.0f), false, 20}}},
      // Unknown or malformed tags are shown as written; a stray closing tag is ignored.
      {"<i>x</i> <color=#zz>y", {{"<i>x</i> <color=#zz>y", W, false, 20}}},
      {"x</b></color>", {{"x", W, false, 20}}},
      {"a < b", {{"a < b", W, false, 20}}},
  };
  for (const Case& c : cases) {
    auto runs = ParseRichText(c.text, W, 20, false);
    // Stops here on a mismatch, because the loop below indexes both lists by the same position.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
      EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text;
      EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.text;
      EXPECT_EQ(runs[i].size, c.runs[i].size) << c.text;
    }
  }
}

TEST(RichText, APrefixKeepsWholeTagsAndWholeCharacters) {
  const std::string s = "Hi <color=#00ff00>Noël</color>!";
  // Counts characters and not bytes: the ë takes two bytes in UTF-8 but counts once, and the tags
  // count for nothing.
  EXPECT_EQ(RichTextVisibleLength(s), 8);
  EXPECT_EQ(StripRichText(s), "Hi Noël!");
  EXPECT_EQ(RichTextPrefix(s, 0), "");
  // A tag that directly follows the last kept character is included, even though none of the text
  // it colours is.
  EXPECT_EQ(RichTextPrefix(s, 3), "Hi <color=#00ff00>");
  // The cut falls after both bytes of the ë. The open colour tag is not closed.
  EXPECT_EQ(RichTextPrefix(s, 6), "Hi <color=#00ff00>Noë");
  EXPECT_EQ(RichTextPrefix(s, 8), s);
  EXPECT_EQ(RichTextPrefix(s, 100), s);
}

TEST(TextLayoutTest, WrapsAtWordsWithinTheWidthAndBreaksAtNewlines) {
  TestWorld world;
  Canvas* canvas = uifixture::MakeCanvas();
  auto* g = uifixture::Place("msg", canvas->transform(), 0, 0, 1000, 100);
  auto* text = g->AddComponent<Text>("Video is not available\nPlease try again!");
  text->fontSize = 30;
  // With no argument the text is laid out in its own rectangle, 1000 wide, where only the newline
  // breaks it.
  auto wide = text->Layout();
  ASSERT_EQ(wide.lines.size(), 2u);

  float wordWidth = Text::MeasureWidth("available", 30, false);
  // The extra fifth leaves room for "available" itself, but not for the whole first sentence.
  auto narrow = text->Layout(wordWidth * 1.2f);
  EXPECT_GT(narrow.lines.size(), 3u);
  for (auto& line : narrow.lines) EXPECT_LE(line.width, wordWidth * 1.2f + 0.01f);
  // Words stay whole and in order; the spaces where lines wrap are dropped.
  std::string joined;
  for (auto& line : narrow.lines) {
    std::string t;
    for (auto& p : line.pieces) t += p.run.text;
    // Must hold before front() and back() are called, which are undefined on an empty string.
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.front(), ' ');
    EXPECT_NE(t.back(), ' ');
    joined += (joined.empty() ? "" : " ") + t;
  }
  // Wrapped spaces and the newline both come back as the single space put between lines.
  EXPECT_EQ(joined, "Video is not available Please try again!");
  EXPECT_GT(narrow.height, wide.height);

  text->wrap = false;
  EXPECT_EQ(text->Layout().lines.size(), 2u);
  text->richText = false;
  text->text = "<b>x</b>";
  EXPECT_EQ(text->Layout().lines[0].pieces[0].run.text, "<b>x</b>");
}

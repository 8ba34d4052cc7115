#pragma once
// The small rich-text subset texts understand: <color=#rrggbb> (or
// #rrggbbaa, or a plain colour name), <b>, <size=n>, each closed by its
// </...> tag. Anything else that looks like a tag is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  float size = 14;
};

// Splits text into runs of one style; adjacent runs of one style are merged.
std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size, bool bold);
// The text without its tags.
std::string StripRichText(std::string_view text);
// Number of visible characters (UTF-8 code points, tags not counted).
int RichTextVisibleLength(std::string_view text);
// The first n visible characters with every tag met on the way, so that the
// shown part keeps its styles (used to type text out).
std::string RichTextPrefix(std::string_view text, int visibleCount);

}  // namespace engine

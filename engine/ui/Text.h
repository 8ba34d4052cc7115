#pragma once
// A text label: string, size, colour, alignment, wrapping and the rich-text
// subset. Laid out with DejaVu Sans metrics (an estimate when the font file
// is missing); pixels only when drawn.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextLayout {
  struct Piece {
    TextRun run;
    float x = 0;      // from the line's left edge, canvas units
    float width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0;
  };
  std::vector<Line> lines;
  float width = 0, height = 0;
};

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string s) : text(std::move(s)) {}

  std::string text;
  float fontSize = 14;  // canvas units
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;      // wrap at the rectangle's width; else lines overflow
  bool richText = true;  // read the tags; else show them as written
  float lineSpacing = 1;

  void SetText(std::string s) { text = std::move(s); }
  // Lines and pieces in canvas units for a given width (<= 0: no wrapping).
  TextLayout Layout(float maxWidth) const;
  // The layout in this text's rectangle.
  TextLayout Layout() const;
  float preferredWidth() const { return Layout(0).width; }
  float preferredHeight() const { return Layout(0).height; }

  void Draw(Renderer& r, const Rect& rect, float scale) const override;

  // Width of a string at a size in canvas units, and the line height.
  static float MeasureWidth(const std::string& utf8, float size, bool bold);
  static float LineHeight(float size);
  // Closes every cached font, then SDL_ttf (the application's shutdown).
  // A later measure or draw opens them again.
  static void CloseFonts();
};

}  // namespace engine

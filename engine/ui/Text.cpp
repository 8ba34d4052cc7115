/*
 * Turns a label's string into lines of styled pieces and draws them with SDL_ttf. Layout splits
 * the runs into tokens, measures them through MeasureWidth and breaks lines, all in canvas units;
 * Draw lays the text out afresh, scales the result to pixels and copies one texture per piece.
 * Measuring and drawing share the fonts that Font caches until CloseFonts. When no font can be
 * opened, layout goes on with estimated sizes and Draw shows nothing.
 */
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {

constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Fonts by pixel size and weight, opened on first use and closed at shutdown.
std::map<std::pair<int, bool>, TTF_Font*>& Fonts() {
  static std::map<std::pair<int, bool>, TTF_Font*> fonts;
  return fonts;
}
// Set at the first failure to start SDL_ttf or open a font. Font then returns null at once instead
// of trying again for each measured word.
bool gFontsFailed = false;
bool gStartedTtf = false;  // SDL_ttf was started here, so it is ours to quit

TTF_Font* Font(int px, bool bold) {
  auto& fonts = Fonts();
  bool& failed = gFontsFailed;
  if (failed) return nullptr;
  // Clamping before the key is built lets a request for 600 share the font cached under 512.
  px = std::clamp(px, 1, 512);
  auto key = std::make_pair(px, bold);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log::ErrorOnce(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
      failed = true;
      return nullptr;
    }
    gStartedTtf = true;
  }
  TTF_Font* f = TTF_OpenFont(FONT_PATH, px);
  if (!f) {
    Log::ErrorOnce(std::string("text: cannot open the font ") + FONT_PATH + " (" + TTF_GetError() +
                   "); texts are measured by estimate and not drawn");
    failed = true;
    return nullptr;
  }
  // The style belongs to the font object, so bold and regular need separate objects of the same
  // file; hence the weight in the key.
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  fonts[key] = f;
  return f;
}

// Metrics are taken at a fixed size and scaled, so a layout does not depend
// on the screen size.
constexpr int METRIC_PX = 64;

// Each newline is a token of its own, so blank lines survive: "a  b\n\n" gives "a", the two spaces
// together, "b" and two newlines. A tab counts as part of a word.
std::vector<std::string> Tokens(const std::string& s) {
  // Words, runs of spaces and single newlines.
  std::vector<std::string> out;
  for (char c : s) {
    int kind = c == '\n' ? 2 : (c == ' ' ? 1 : 0);
    int lastKind = out.empty() ? -1 : (out.back() == "\n" ? 2 : (out.back()[0] == ' ' ? 1 : 0));
    if (kind == 2 || out.empty() || kind != lastKind) out.emplace_back(1, c);
    else out.back().push_back(c);
  }
  return out;
}

}  // namespace

void Text::CloseFonts() {
  // Every font goes before SDL_ttf itself does.
  for (auto& [key, font] : Fonts()) TTF_CloseFont(font);
  // Without this a later Font call would find a closed font in the map.
  Fonts().clear();
  if (gStartedTtf && TTF_WasInit()) TTF_Quit();
  gStartedTtf = false;
}

float Text::MeasureWidth(const std::string& utf8, float size, bool boldFace) {
  if (utf8.empty()) return 0;
  if (TTF_Font* f = Font(METRIC_PX, boldFace)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) return float(w) * size / METRIC_PX;
  }
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte letter
  // counts once. Five characters at size 14 are estimated at 5 * 14 * 0.6 = 42.
  int n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n * size * 0.6f;
}

float Text::LineHeight(float size) {
  if (TTF_Font* f = Font(METRIC_PX, false)) return float(TTF_FontLineSkip(f)) * size / METRIC_PX;
  return size * 1.17f;
}

TextLayout Text::Layout() const {
  Rect r = RectLayout::FrameOf(transform()).local;
  return Layout(wrap ? r.width : 0);
}

TextLayout Text::Layout(float maxWidth) const {
  std::vector<TextRun> runs = richText ? ParseRichText(text, color, fontSize, bold)
                                       : std::vector<TextRun>{TextRun{text, color, bold, fontSize}};
  TextLayout out;
  TextLayout::Line line;
  // Closes the current line, adds its size to the block and starts an empty one. Pieces of nothing
  // but spaces are dropped; the last one left is cut and measured again.
  auto finishLine = [&] {
    // Trailing spaces do not count towards the width.
    while (!line.pieces.empty()) {
      auto& last = line.pieces.back();
      size_t end = last.run.text.find_last_not_of(' ');
      if (end == std::string::npos) {
        line.pieces.pop_back();
        continue;
      }
      if (end + 1 < last.run.text.size()) {
        last.run.text.resize(end + 1);
        last.width = MeasureWidth(last.run.text, last.run.size, last.run.bold);
      }
      break;
    }
    line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
    // A blank line has had no token to set its height, so it takes that of the label's own font
    // size.
    if (line.height <= 0) line.height = LineHeight(fontSize) * lineSpacing;
    out.width = std::max(out.width, line.width);
    out.height += line.height;
    out.lines.push_back(std::move(line));
    line = {};
  };
  float x = 0;
  bool wrapped = false;  // the current line began at a wrap, not a newline
  for (const TextRun& run : runs) {
    for (const std::string& tok : Tokens(run.text)) {
      if (tok == "\n") {
        finishLine();
        x = 0;
        wrapped = false;
        continue;
      }
      float w = MeasureWidth(tok, run.size, run.bold);
      bool space = tok[0] == ' ';
      // Only a word can cause a wrap, and not at the start of a line, so a word wider than the
      // limit stays whole and overflows. With a limit of 100, a 60 wide word and a 5 wide space, a
      // 40 wide word would end at 105 and moves down. The 0.01 absorbs float rounding.
      if (maxWidth > 0 && !space && x > 0 && x + w > maxWidth + 0.01f) {
        finishLine();
        x = 0;
        wrapped = true;
      }
      if (space && wrapped && line.pieces.empty()) continue;  // no leading space after a wrap
      TextRun piece = run;
      piece.text = tok;
      // Join with the previous piece of the same style.
      if (!line.pieces.empty() && line.pieces.back().run.color == run.color && line.pieces.back().run.bold == run.bold &&
          line.pieces.back().run.size == run.size) {
        line.pieces.back().run.text += tok;
        // The joined text is measured as a whole, since its width can differ from the sum of its
        // tokens.
        line.pieces.back().width = MeasureWidth(line.pieces.back().run.text, run.size, run.bold);
      } else {
        line.pieces.push_back({piece, x, w});
      }
      x = line.pieces.back().x + line.pieces.back().width;
      line.height = std::max(line.height, LineHeight(run.size) * lineSpacing);
    }
  }
  // Text that ends in a newline gets no extra line after it, while an empty string still yields
  // one line, so its height is not zero.
  if (!line.pieces.empty() || out.lines.empty()) finishLine();
  return out;
}

void Text::Draw(Renderer& r, const Rect& rect, float scale) const {
  if (text.empty() || drawColor().a <= 0) return;
  TextLayout lay = Layout(wrap && scale > 0 ? rect.width / scale : 0);
  // Relies on TextAnchor's order, three columns to a row: MiddleRight is 5, which gives column 2
  // and row 1.
  int col = int(alignment) % 3, row = int(alignment) / 3;
  float H = float(Screen::height);
  float blockH = lay.height * scale;
  float top = rect.yMax();  // y up
  if (row == 1) top = rect.y + rect.height * 0.5f + blockH * 0.5f;
  if (row == 2) top = rect.y + blockH;
  float y = top;
  for (const auto& line : lay.lines) {
    float lw = line.width * scale;
    float left = rect.x;
    if (col == 1) left = rect.x + (rect.width - lw) * 0.5f;
    if (col == 2) left = rect.xMax() - lw;
    for (const auto& p : line.pieces) {
      int px = std::max(1, int(std::lround(p.run.size * scale)));
      TTF_Font* f = Font(px, p.run.bold);
      if (!f) return;
      // Colour is left out of the key because the glyphs are rendered white and tinted when
      // copied, so equal texts in different colours share a texture.
      std::string key = "text\x01" + std::to_string(px) + (p.run.bold ? "b" : "r") + p.run.text;
      SDL_Texture* tex = r.KeyedTexture(key, [&]() -> SDL_Surface* {
        return TTF_RenderUTF8_Blended(f, p.run.text.c_str(), SDL_Color{255, 255, 255, 255});
      });
      if (!tex) continue;
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      Color c = p.run.color * tint;
      // SDL keeps these modulations on the texture, so they are set before each copy; otherwise a
      // shared texture would show the colour of its last user.
      SDL_SetTextureColorMod(tex, c.R8(), c.G8(), c.B8());
      SDL_SetTextureAlphaMod(tex, c.A8());
      float lineTop = H - y;
      SDL_FRect dst{left + p.x * scale, lineTop + (line.height * scale - float(th)), float(tw), float(th)};
      SDL_RenderCopyF(r.sdl(), tex, nullptr, &dst);
    }
    y -= line.height * scale;
  }
}

}  // namespace engine

/*
 * Scans text from left to right and asks ReadTag at each '<' whether a supported tag starts there.
 * ParseRichText keeps stacks of colours and sizes and a bold depth, so a closing tag returns to
 * the style around it. Stripping and counting build on its runs, while RichTextPrefix scans for
 * itself because it has to keep the tags.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

namespace engine {

namespace {

enum class TagKind { None, Color, ColorEnd, Bold, BoldEnd, Size, SizeEnd };

// The length covers both brackets and is 0 when no tag was recognised.
struct Tag {
  TagKind kind = TagKind::None;
  size_t length = 0;
  Color color;
  float size = 0;
};

bool NamedColor(std::string_view n, Color& c) {
  struct Named { const char* name; Color c; };
  static const Named names[] = {{"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()},
                                {"green", Color::Green()}, {"blue", Color::Blue()},   {"yellow", Color::Yellow()},
                                {"orange", Color::FromBytes(255, 165, 0)}, {"grey", Color::FromBytes(128, 128, 128)}};
  for (auto& e : names)
    if (n == e.name) { c = e.c; return true; }
  return false;
}

// Reads a supported tag at text[i] (which is '<').
Tag ReadTag(std::string_view text, size_t i) {
  Tag t;
  // The first '>' ends the tag. In "<<b>" the body read at the first '<' is "<b", which matches
  // nothing, so that '<' is shown and the bold tag is found one step later.
  size_t close = text.find('>', i);
  if (close == std::string_view::npos) return t;
  std::string_view body = text.substr(i + 1, close - i - 1);
  t.length = close - i + 1;
  if (body == "b") t.kind = TagKind::Bold;
  else if (body == "/b") t.kind = TagKind::BoldEnd;
  else if (body == "/color") t.kind = TagKind::ColorEnd;
  else if (body == "/size") t.kind = TagKind::SizeEnd;
  else if (body.starts_with("color=")) {
    std::string_view v = body.substr(6);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // A hex value counts only with its leading '#'; anything else has to match a listed name
    // exactly, in lower case.
    if (Color::FromHex(v, t.color) && !v.empty() && v[0] == '#') t.kind = TagKind::Color;
    else if (NamedColor(v, t.color)) t.kind = TagKind::Color;
  } else if (body.starts_with("size=")) {
    std::string v(body.substr(5));
    char* end = nullptr;
    float s = std::strtof(v.c_str(), &end);
    // The number must use up the whole value and be positive, so "20px", "0" and an empty size
    // leave the tag as plain text.
    if (end && *end == '\0' && !v.empty() && s > 0) {
      t.kind = TagKind::Size;
      t.size = s;
    }
  }
  if (t.kind == TagKind::None) t.length = 0;
  return t;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size, bool bold) {
  std::vector<TextRun> runs;
  // The bottom entry is the caller's style and is not popped, so a stray closing tag is consumed
  // without effect.
  std::vector<Color> colors{color};
  std::vector<float> sizes{size};
  int boldDepth = bold ? 1 : 0;
  auto emit = [&](char c) {
    TextRun style{"", colors.back(), boldDepth > 0, sizes.back()};
    // Styles are compared when a character arrives, not when a tag does, so "a<b></b>b" gives the
    // single run "ab".
    if (runs.empty() || !(runs.back().color == style.color) || runs.back().bold != style.bold ||
        runs.back().size != style.size)
      runs.push_back(style);
    runs.back().text.push_back(c);
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      Tag t = ReadTag(text, i);
      if (t.kind != TagKind::None) {
        switch (t.kind) {
          case TagKind::Color: colors.push_back(t.color); break;
          case TagKind::ColorEnd: if (colors.size() > 1) colors.pop_back(); break;
          case TagKind::Bold: ++boldDepth; break;
          // The floor keeps text that starts bold from being made plain by a closing tag.
          case TagKind::BoldEnd: if (boldDepth > (bold ? 1 : 0)) --boldDepth; break;
          case TagKind::Size: sizes.push_back(t.size); break;
          case TagKind::SizeEnd: if (sizes.size() > 1) sizes.pop_back(); break;
          default: break;
        }
        i += t.length;
        continue;
      }
    }
    emit(text[i]);
    ++i;
  }
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (auto& r : ParseRichText(text, Color::White(), 1, false)) out += r.text;
  return out;
}

int RichTextVisibleLength(std::string_view text) {
  int n = 0;
  for (char c : StripRichText(text))
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string RichTextPrefix(std::string_view text, int visibleCount) {
  std::string out;
  int shown = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      Tag t = ReadTag(text, i);
      if (t.kind != TagKind::None) {
        out.append(text.substr(i, t.length));
        i += t.length;
        continue;
      }
    }
    // The limit is tested where a code point starts, so the remaining bytes of the last character
    // are still copied. Tags straight after it are copied too: for "<b>ab</b>", a count of 1 gives
    // "<b>a" and 2 gives the whole text.
    if (!IsContinuation(text[i])) {
      if (shown >= visibleCount) break;
      ++shown;
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

}  // namespace engine

/*
 * Turns short lists of hex colours into the finished palettes that sprites are drawn from. A theme
 * number enters through ForTheme, which picks one of the named accessors; each accessor hands its
 * colours to Make and keeps the result in a function-local static. Callers therefore share one
 * constant object per theme and get references, not copies. Shaded tones are not listed with a
 * theme: Make derives them from the base colours.
 */
#include "art/Palette.h"

using engine::Color32;


namespace {

// Colours are matched by position only: fifteen integers of one type follow the name, so two
// swapped values still compile and just paint the wrong part. A new parameter has to be added at
// the same place in every call below.
Palette Make(std::string name, uint32_t skyTop, uint32_t skyBottom, uint32_t farHills, uint32_t nearHills,
             uint32_t clouds, uint32_t ground, uint32_t groundTop, uint32_t brick, uint32_t block, uint32_t usedBlock,
             uint32_t platform, uint32_t pipe, uint32_t accent, uint32_t decor, uint32_t outline) {
  Palette p;
  p.name = std::move(name);
  p.skyTop = Color32::Hex(skyTop);
  p.skyBottom = Color32::Hex(skyBottom);
  p.farHills = Color32::Hex(farHills);
  p.nearHills = Color32::Hex(nearHills);
  p.clouds = Color32::Hex(clouds);
  p.ground = Color32::Hex(ground);
  p.groundTop = Color32::Hex(groundTop);
  // The four dark tones are computed from a base colour, so each must come after the line that
  // sets that base. Recolouring a theme's ground, brick, block or pipe changes its dark partner
  // too.
  p.groundDark = p.ground.Darker(0.25f);
  p.brick = Color32::Hex(brick);
  p.brickMortar = p.brick.Darker(0.45f);
  p.block = Color32::Hex(block);
  p.blockDark = p.block.Darker(0.3f);
  p.usedBlock = Color32::Hex(usedBlock);
  p.platform = Color32::Hex(platform);
  p.pipe = Color32::Hex(pipe);
  p.pipeDark = p.pipe.Darker(0.3f);
  p.accent = Color32::Hex(accent);
  p.decor = Color32::Hex(decor);
  p.outline = Color32::Hex(outline);
  return p;
}

}  // namespace

// The palette is built on the first call, and C++ guarantees that this happens once even if
// threads race to it. The reference stays valid until static objects are destroyed at program
// exit, so callers may hold on to it.
const Palette& Palette::Spring() {
  static const Palette p = Make("spring", 0x5FB8F5, 0xC8ECFF, 0x9BD77A, 0x5DB24A, 0xFFFFFF, 0xB9733A, 0x6CC644,
                                0xC8562E, 0xF5B82E, 0x9C7A55, 0xD89A4E, 0x3FB44A, 0xFF5A5A, 0x3E9B3A, 0x1E1A2E);
  return p;
}

const Palette& Palette::Winter() {
  static const Palette p = Make("winter", 0x8FC4EA, 0xEAF6FF, 0xC9DDEE, 0x9DBCD8, 0xFFFFFF, 0x7E93B2, 0xF4FAFF,
                                0x6D8DBF, 0x7FD6F2, 0x8A93A6, 0xA7C7E7, 0x4FA3C9, 0xE8505B, 0x3D7A5C, 0x1C2238);
  return p;
}

const Palette& Palette::Desert() {
  static const Palette p = Make("desert", 0xF4B35E, 0xFFE8B0, 0xE2A865, 0xC98A4B, 0xFFF4DC, 0xD9A05B, 0xF1CD7E,
                                0xB9683A, 0xF7C93A, 0x9C7A55, 0xC98F4F, 0x5FA94A, 0x2FA3A8, 0x4E8F3A, 0x2E1D14);
  return p;
}

// The near hills are lighter than the far ones here (0x3B4560 against 0x2C3347), the reverse of
// spring, where nearness darkens them.
const Palette& Palette::Dungeon() {
  static const Palette p = Make("dungeon", 0x1E2436, 0x3A425E, 0x2C3347, 0x3B4560, 0x56607C, 0x4A4F63, 0x6C7390,
                                0x5E6680, 0xE0A33A, 0x5A5560, 0x7B6A58, 0x4C8C6E, 0xFF9A3C, 0x8A6A3A, 0x0E0F18);
  return p;
}

const Palette& Palette::GhostCastle() {
  static const Palette p = Make("ghost castle", 0x2B1E45, 0x5B4A7E, 0x3E3163, 0x4C3D73, 0x9F94C4, 0x5C5470, 0x8A82A6,
                                0x6E6690, 0xB6A3F0, 0x564F66, 0x7A6E96, 0x5D7F8E, 0x9CF0C8, 0x6E5E8E, 0x120C1E);
  return p;
}

const Palette& Palette::WeddingCastle() {
  static const Palette p = Make("wedding castle", 0xF7B8D2, 0xFFF0F6, 0xF2CADB, 0xE3A6C2, 0xFFFFFF, 0xD8C2B0,
                                0xFFF3E6, 0xE6A0B4, 0xFFD25A, 0xB89C90, 0xF2D6C4, 0xE07FA4, 0xFF6F91, 0xE8B04A,
                                0x3A1F2C);
  return p;
}

const Palette& Palette::BossCastle() {
  static const Palette p = Make("boss castle", 0x2A0E12, 0x6E2222, 0x4A1A1E, 0x5E2426, 0x8A4A4A, 0x5E5560, 0x8C8290,
                                0x74686E, 0xE07B2E, 0x4E4650, 0x80747A, 0x4E6E5E, 0xFF5A1E, 0xD8442A, 0x120A0C);
  return p;
}

const Palette& Palette::Christmas() {
  static const Palette p = Make("christmas", 0x1B3A6E, 0x4F7FC2, 0x9FB8DA, 0xDDE8F5, 0xFFFFFF, 0x8E5A3A, 0xFDFEFF,
                                0xC2343A, 0xF2C232, 0x8C7A70, 0xB0CDEB, 0x2E8B4A, 0xE8323E, 0x2E7A3E, 0x141A2E);
  return p;
}

// The numbers come from level data and have a gap: 8 lies between the boss castle (7) and the
// dungeon (9) and takes the default branch. A new theme needs a case here as well as its constant,
// or it silently shows spring.
const Palette& Palette::ForTheme(int theme) {
  switch (theme) {
    case THEME_WINTER: return Winter();
    case THEME_SPRING: return Spring();
    case THEME_BOSS_CASTLE: return BossCastle();
    case THEME_DUNGEON: return Dungeon();
    case THEME_DESERT: return Desert();
    case THEME_GHOST_CASTLE: return GhostCastle();
    case THEME_WEDDING_CASTLE: return WeddingCastle();
    case THEME_CHRISTMAS: return Christmas();
    default: return Spring();
  }
}


/*
 * Builds level files outside of play and lists what each one lacks. CheckLevels walks two asset
 * folders in level-number order and hands each file to CheckLevelFile, which parses it, builds it
 * through the template look-up and then inspects the resulting object tree. Findings travel in
 * LevelReport objects, one per level file plus one per folder for files whose names do not parse.
 * The build itself reports through the shared pointer LevelBuilder::activeReport, which is set
 * only around Instantiate. CheckLevelFile does not register the template provider; CheckLevels
 * does so before its first call.
 */
#include "level/LevelCheck.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "art/GameArt.h"
#include "core/GameData.h"
#include "core/HiddenBonusLevel.h"
#include "core/Layers.h"
#include "level/LevelBuilder.h"
#include "level/LevelStart.h"
#include "world/LimitPosX.h"
#include "core/MapLevel.h"
#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The limits' writes into the run state are put back after a check build.
struct SavedLimits {
  // The initialisers copy the values at construction, so this must exist before the level is
  // instantiated; the destructor then restores them on whichever return path is taken.
  float minX = GameData::minX, maxX = GameData::maxX;
  Ref<Transform> trMaxX = GameData::trMaxX;
  ~SavedLimits() {
    GameData::minX = minX;
    GameData::maxX = maxX;
    GameData::trMaxX = trMaxX;
  }
};

// Depth first, starting with g itself, and it stops at the first match.
bool HasTagged(GameObject& g, std::string_view tag) {
  if (g.CompareTag(tag)) return true;
  for (Transform* ch : g.transform()->children())
    if (HasTagged(*ch->gameObject(), tag)) return true;
  return false;
}

// A level with a secret area needs its markers: the pipe kinds all four, the
// sky its fall and return markers and an exit tagged "trunkExit". Without
// them the level still plays, with the area shut: a warning.
void CheckSecretArea(GameObject& root, MapLevel::TypeMapHidden kind, LevelReport& report) {
  if (kind == MapLevel::NONE_MAP) return;
  // These two are needed by each kind of secret area; the branch below adds the other two for
  // pipes.
  std::vector<HiddenBonusLevel::HIDDENTYPE> needed = {HiddenBonusLevel::FALL, HiddenBonusLevel::SPAWN};
  if (kind != MapLevel::SKY_MAP) {
    needed.push_back(HiddenBonusLevel::ENTER);
    needed.push_back(HiddenBonusLevel::EXIT);
  } else if (!HasTagged(root, Tags::TRUNK_EXIT)) {
    report.Warning("", "the sky secret area has no exit (a \"trunkExit\" object)");
  }
  std::vector<HiddenBonusLevel*> markers = root.GetComponentsInChildren<HiddenBonusLevel>(true);
  for (HiddenBonusLevel::HIDDENTYPE k : needed) {
    bool found = std::any_of(markers.begin(), markers.end(), [k](HiddenBonusLevel* m) { return m->hiddenType == k; });
    if (!found)
      report.Warning("", std::string("the secret area has no ") + HiddenBonusLevel::KindName(k) +
                           " marker (a \"HiddenBonusLevel\" with hiddenType " + std::to_string(int(k)) + ")");
  }
  if (kind == MapLevel::HIDDEN_MAP && !HasTagged(root, Tags::POS_CENTER_HIDDEN_MAP))
    report.Warning("", "the hidden secret area has no camera centre (a \"posCenterHiddenMap\" object)");
}

void CheckTree(GameObject& root, LevelReport& report) {
  // May be null. Such a tree counts as no boss level, so it still needs a finish, and its secret
  // area is not checked.
  auto* level = root.GetComponent<MapLevel>();
  bool left = false, right = false;
  float minX = 0, maxX = 0;
  // With several markers for one side, the last one visited gives the value compared below.
  for (LimitPosX* l : root.GetComponentsInChildren<LimitPosX>(true)) {
    float x = l->transform()->position().x;
    if (l->isMax) {
      right = true;
      maxX = x;
    } else {
      left = true;
      minX = x;
    }
  }
  if (!left) report.Error("", "no left limit (a \"limit\" marker with isMax false)");
  if (!right) report.Error("", "no right limit (a \"limit\" marker with isMax true)");
  // Compared only when both were found, because a missing side still holds 0. Equal positions, say
  // 10 and 10, are an error too.
  if (left && right && maxX <= minX) report.Error("", "the right limit is not right of the left limit");
  if (root.GetComponentsInChildren<LevelStart>(true).empty()) report.Error("", "no start (a \"start\" marker)");
  bool boss = level && level->typeMap == MapLevel::BOSS_MAP;
  if (!boss && !HasTagged(root, Tags::FINISH)) report.Error("", "no finish (an object tagged \"finish\")");
  bool ground = false;
  // Only direct children of the root count as ground, unlike the tag searches above, which go
  // through the whole tree.
  for (Transform* ch : root.transform()->children())
    if (ch->gameObject()->CompareTag(Tags::GROUND)) ground = true;
  if (!ground) report.Error("", "no ground (a \"ground\" tile layer)");
  if (level) CheckSecretArea(root, level->mapHidden, report);
  // Collected first so that a name shared by many renderers is reported once. Empty names are
  // skipped.
  std::vector<std::string> missing;
  for (SpriteRenderer* sr : root.GetComponentsInChildren<SpriteRenderer>(true)) {
    const std::string& s = sr->sprite();
    if (!s.empty() && !SpriteLibrary::Has(s) && std::find(missing.begin(), missing.end(), s) == missing.end())
      missing.push_back(s);
  }
  for (const std::string& s : missing) report.Error("", "sprite '" + s + "' does not exist");
}

// Level<N>.tmj files of one folder, by N.
std::vector<std::pair<int, std::filesystem::path>> LevelFiles(const std::filesystem::path& dir, LevelReport& stray) {
  std::vector<std::pair<int, std::filesystem::path>> out;
  std::error_code ec;
  // A folder that does not exist gives an empty list and no finding.
  if (!std::filesystem::is_directory(dir, ec)) return out;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (e.path().extension() != ".tmj") continue;
    std::string stem = e.path().stem().string();
    // The size test is needed because all_of is true for an empty range, so a bare "Level" would
    // pass. "Level12" passes; "Level1b" does not.
    bool ok = stem.rfind("Level", 0) == 0 && stem.size() > 5 &&
              std::all_of(stem.begin() + 5, stem.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!ok) {
      stray.Error(e.path().filename().string(), "not a level name (Level<N>.tmj); the game never loads it");
      continue;
    }
    // A number too large for a level is a finding, not a reason to stop.
    int n = 0;
    // Parsing starts after the five letters of "Level". Digits too big for an int, as in
    // "Level99999999999", set err.
    auto [end, err] = std::from_chars(stem.data() + 5, stem.data() + stem.size(), n);
    if (err != std::errc() || end != stem.data() + stem.size()) {
      stray.Error(e.path().filename().string(), "level number " + stem.substr(5) + " is out of range; the game never loads it");
      continue;
    }
    out.emplace_back(n, e.path());
  }
  // Directory order is unspecified. Pairs compare by number first, so 10 comes after 9 and not
  // after 1.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

LevelReport CheckLevelFile(const std::filesystem::path& file, std::string_view templatePath) {
  LevelReport report(file.filename().string());
  report.toLog = false;
  RegisterGameArt();
  std::string error;
  // Parsed here for the error text, which the look-up below does not return. The parsed map itself
  // is not kept.
  if (!TiledMap::Load(file, &error)) {
    report.Error("", error);
    return report;
  }
  SavedLimits saved;
  // The way the game loads it: the template provider, then a build.
  TemplateRef t = Resources::FindTemplate(templatePath);
  if (!t) {
    report.Error("", "the game finds no template '" + std::string(templatePath) + "' for this file");
    return report;
  }
  // Points at a local variable, so it must be cleared again before this function returns.
  LevelBuilder::activeReport = &report;
  GameObject* root = Instantiate(t);
  LevelBuilder::activeReport = nullptr;
  // Without a root there is no tree to inspect; the report holds whatever the build put into it.
  if (!root) return report;
  CheckTree(*root, report);
  // Not started: its groups never build enemies, and it goes at the frame's end.
  root->SetActive(false);
  Destroy(root);
  return report;
}

int CheckLevels(std::ostream& out) {
  LevelBuilder::RegisterProvider();
  int files = 0, errors = 0, warnings = 0;
  for (const char* folder : {"LevelObject", "NoelLevel"}) {
    LevelReport stray(folder);
    stray.toLog = false;
    // LevelFiles runs once, before the first iteration, so stray is already complete when the
    // levels are printed.
    for (auto& [n, path] : LevelFiles(Resources::AssetsDir() / folder, stray)) {
      ++files;
      std::string name = std::string(folder) + "/Level" + std::to_string(n);
      LevelReport r = CheckLevelFile(path, name);
      out << name << ".tmj: " << (r.ErrorCount() ? "FAILED" : "ok") << "\n";
      for (const LevelProblem& p : r.problems()) {
        out << "  " << (p.error ? "error" : "warning") << ": " << (p.where.empty() ? "" : p.where + ": ") << p.what
            << "\n";
        (p.error ? errors : warnings)++;
      }
    }
    // Misnamed files add to the errors but not to the file count.
    for (const LevelProblem& p : stray.problems()) {
      out << folder << "/" << p.where << ": error: " << p.what << "\n";
      ++errors;
    }
  }
  if (files == 0) {
    out << "no level files under " << Resources::AssetsDir().string() << "\n";
    return 1;
  }
  out << files << " level file(s), " << errors << " error(s), " << warnings << " warning(s)\n";
  // Warnings do not affect the result: 0 errors with 3 warnings returns 0.
  return errors ? 1 : 0;
}

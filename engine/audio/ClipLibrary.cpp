/*
 * Keeps one process-wide table from clip name to recipe and clip data, built on first use.
 * Register stores the recipe and works out the length at once; Get renders the samples later,
 * while the other lookups leave them alone. Each public function holds the library's mutex for its
 * whole body.
 */
#include "engine/audio/ClipLibrary.h"

#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace engine {

namespace {

struct Entry {
  ClipRecipe recipe;
  ClipData clip;
  bool rendered = false;
};

struct Library {
  std::mutex mutex;
  // The transparent std::less<> lets lookups take a string_view without building a string.
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries;
  std::set<std::string, std::less<>> reported;
  bool samplesEnabled = true;
};

Library& Lib() {
  static Library library;
  return library;
}

}  // namespace

void ClipLibrary::Register(std::string name, ClipRecipe recipe, bool isMusicLoop) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  auto it = lib.entries.find(name);
  // A repeated name reuses its Entry, so pointers handed out earlier stay valid and see the new
  // data.
  if (it == lib.entries.end()) it = lib.entries.emplace(name, std::make_unique<Entry>()).first;
  Entry& entry = *it->second;
  entry.recipe = std::move(recipe);
  entry.rendered = false;
  entry.clip.name = name;
  entry.clip.sampleRate = Synth::SAMPLE_RATE;
  entry.clip.lengthSeconds = entry.recipe.LengthSeconds(Synth::SAMPLE_RATE);
  entry.clip.samples.clear();
  entry.clip.loop = isMusicLoop;
}

const ClipData* ClipLibrary::Get(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  auto it = lib.entries.find(name);
  if (it == lib.entries.end()) {
    // insert reports true only for a name not yet in the set, which limits the message to once per
    // name.
    if (lib.reported.insert(std::string(name)).second) {
      std::cerr << "audio clip '" << name << "' is not registered; it will not play\n";
    }
    return nullptr;
  }
  Entry& entry = *it->second;
  // With samples off, rendered stays false, so a Get after they are switched on still renders.
  // Rendering runs under the lock, so other callers wait for it.
  if (!entry.rendered && lib.samplesEnabled) {
    entry.clip.samples = Synth::Render(entry.recipe, entry.clip.sampleRate);
    entry.rendered = true;
  }
  return &entry.clip;
}

const ClipData* ClipLibrary::Find(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  auto it = lib.entries.find(name);
  return it == lib.entries.end() ? nullptr : &it->second->clip;
}

bool ClipLibrary::Has(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  return lib.entries.find(name) != lib.entries.end();
}

const ClipRecipe* ClipLibrary::Recipe(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  auto it = lib.entries.find(name);
  return it == lib.entries.end() ? nullptr : &it->second->recipe;
}

std::vector<std::string> ClipLibrary::Names() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  std::vector<std::string> names;
  for (const auto& [name, entry] : lib.entries) names.push_back(name);
  return names;
}

void ClipLibrary::SetSamplesEnabled(bool enabled) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  // Turning samples off keeps those already rendered.
  lib.samplesEnabled = enabled;
}

bool ClipLibrary::SamplesEnabled() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  return lib.samplesEnabled;
}

}  // namespace engine

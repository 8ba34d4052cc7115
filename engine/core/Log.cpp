#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {
bool gEnabled = true;
std::string gLastError;
int gErrorCount = 0;
std::set<std::string> gOnce;
std::mutex gMutex;
}  // namespace

void Log::Info(std::string_view msg) {
  if (!gEnabled) return;
  // Standard output is kept for what the game prints on request (scenes,
  // events, analytics); the debug log goes with the errors.
  std::fprintf(stderr, "%.*s\n", int(msg.size()), msg.data());
}
void Log::Warning(std::string_view msg) {
  if (!gEnabled) return;
  std::fprintf(stderr, "warning: %.*s\n", int(msg.size()), msg.data());
}
void Log::Error(std::string_view msg) {
  std::lock_guard lock(gMutex);
  gLastError.assign(msg);
  ++gErrorCount;
  std::fprintf(stderr, "error: %.*s\n", int(msg.size()), msg.data());
}
void Log::ErrorOnce(std::string_view msg) {
  {
    std::lock_guard lock(gMutex);
    if (!gOnce.insert(std::string(msg)).second) return;
  }
  Error(msg);
}
void Log::SetEnabled(bool on) { gEnabled = on; }
bool Log::Enabled() { return gEnabled; }
const std::string& Log::LastError() { return gLastError; }
int Log::ErrorCount() { return gErrorCount; }
void Log::ResetCounters() {
  std::lock_guard lock(gMutex);
  gLastError.clear();
  gErrorCount = 0;
  gOnce.clear();
}

}  // namespace engine

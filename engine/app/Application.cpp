#include "engine/app/Application.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/app/Input.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"

extern char** environ;

namespace engine {

namespace {

struct Callback {
  int id;
  std::function<void()> fn;
};

struct AppState {
  std::vector<Callback> frameCallbacks;
  std::vector<Callback> quitCallbacks;
  // Frame and quit callbacks draw from one counter, so an id is unique across both lists.
  // ResetState doesn't restart it, so an old id can't remove a newer callback.
  int nextId = 1;
  std::vector<std::string> urls;
  bool paused = false;
  bool running = false;
  bool headless = true;
};

AppState& A() {
  static AppState s;
  return s;
}

// The window's renderer while a window run is going.
Renderer* gWindowRenderer = nullptr;

// Works on a copy, so a callback may add or remove callbacks while the list is running. One added
// joins from the next pass, and one removed still runs in this pass. An exception is logged and
// the rest go on.
void RunCallbacks(const std::vector<Callback>& list, const char* what) {
  auto copy = list;
  for (auto& c : copy) {
    try {
      if (c.fn) c.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
      Log::Error(std::string(what) + " failed");
    }
  }
}

void DrawFrame(Renderer& r) {
  r.DrawWorld(Camera::main());
  DrawCanvases(r);
}

bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // strtol stops at the first character it can't use, so "12x" leaves end at the x and is refused.
  // The upper limit keeps the cast to int in range, and -1 is let through for --frames.
  if (s.empty() || *end != '\0' || v < -1 || v > 1000000000L) return false;
  out = int(v);
  return true;
}

bool ParseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // Written as !(v > 0) so that NaN is refused too; infinity fails the upper limit.
  if (s.empty() || *end != '\0' || !(v > 0) || v > 10) return false;
  out = v;
  return true;
}

// A link we are willing to give to the desktop: a scheme, then no spaces or
// control characters, and nothing an opener could take for an option.
bool SafeLink(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 0; i < colon; ++i) {
    char c = url[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  // The cast makes bytes from 0x80 up compare as large numbers, so UTF-8 text in a link passes
  // instead of looking like a control character where char is signed.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ') return false;
  return true;
}

std::string FindOnPath(const char* prog) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::string p = path;
  size_t start = 0;
  // With PATH "/a:/b" (5 characters) the first entry ends at 2 and the second at 5, which makes
  // start 6 and ends the loop. Empty entries are skipped and not taken as the current directory.
  while (start <= p.size()) {
    size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    std::string dir = p.substr(start, end - start);
    if (!dir.empty()) {
      std::string full = dir + "/" + prog;
      if (access(full.c_str(), X_OK) == 0) return full;
    }
    start = end + 1;
  }
  return {};
}

// SDL falls back to an invisible off-screen driver when there is no display;
// that counts as no display unless it was asked for by name (SDL_VIDEODRIVER).
bool RealDisplay() {
  const char* drv = SDL_GetCurrentVideoDriver();
  if (!drv) return false;
  std::string d = drv;
  if (d != "offscreen" && d != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && SDL_strcasecmp(asked, drv) == 0) return true;
  // Run prints SDL_GetError when this returns false, so the reason has to be put there by hand:
  // SDL itself started without an error.
  SDL_SetError("only the %s video driver is available", drv);
  return false;
}

}  // namespace

bool Application::ParseArgs(int argc, const char* const* argv, RunOptions& out, std::vector<std::string>* rest,
                            std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i past the value so the loop doesn't read it again as an option. The next argument is
    // taken as it is, even if it starts with --.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--frames") {
      if (!value(v) || !ParseInt(v, out.frames)) return fail("--frames needs a whole number (-1 for no limit)");
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file path");
      out.screenshotPath = v;
    } else if (a == "--frame-time") {
      if (!value(v) || !ParseFloat(v, out.frameTime)) return fail("--frame-time needs seconds above 0 (at most 10)");
    } else if (a == "--width" || a == "--height") {
      int n = 0;
      if (!value(v) || !ParseInt(v, n) || n < 16 || n > 16384) return fail(a + " needs a size from 16 to 16384");
      (a == "--width" ? out.width : out.height) = n;
    } else if (a == "--title") {
      if (!value(v)) return fail("--title needs a text");
      out.title = v;
    } else if (rest) {
      rest->push_back(a);
    }
  }
  return true;
}

void Application::InstallHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::AddHook(FrameStage::Input, HookOrder::INPUT, [] {
    Input::BeginFrame();
    EventSystem::Process(Input::pointerEvents());
    RunCallbacks(A().frameCallbacks, "a frame callback");
  });
  World::AddHook(FrameStage::Render, HookOrder::RENDERER, [] {
    if (gWindowRenderer) DrawFrame(*gWindowRenderer);
  });
  Tween::InstallHooks();
}

void Application::ResetState() {
  AppState& s = A();
  s.frameCallbacks.clear();
  s.quitCallbacks.clear();
  s.urls.clear();
  // Set directly and not through SetPaused, so the world gets no resume call.
  s.paused = false;
  Audio::SetApplicationPaused(false);
  Input::Reset();
  EventSystem::Reset();
}

int Application::AddFrameCallback(std::function<void()> fn) {
  int id = A().nextId++;
  A().frameCallbacks.push_back({id, std::move(fn)});
  return id;
}

void Application::RemoveFrameCallback(int id) {
  std::erase_if(A().frameCallbacks, [&](const Callback& c) { return c.id == id; });
}

int Application::AddQuitCallback(std::function<void()> fn) {
  int id = A().nextId++;
  A().quitCallbacks.push_back({id, std::move(fn)});
  return id;
}

void Application::RemoveQuitCallback(int id) {
  std::erase_if(A().quitCallbacks, [&](const Callback& c) { return c.id == id; });
}

void Application::Quit() { World::Current().RequestQuit(); }
bool Application::isRunning() { return A().running; }
bool Application::isHeadless() { return A().headless; }

void Application::SetPaused(bool paused) {
  if (A().paused == paused) return;
  A().paused = paused;
  if (paused) Input::ReleaseAll();  // nothing stays held while the game is away
  Audio::SetApplicationPaused(paused);
  World::Current().ApplicationPause(paused);
}

bool Application::isPaused() { return A().paused; }

const std::vector<std::string>& Application::openedURLs() { return A().urls; }

void Application::OpenURL(const std::string& url) {
  // Recorded before the checks, so openedURLs also lists links that are refused or, in a headless
  // run, not opened.
  A().urls.push_back(url);
  if (!SafeLink(url)) {
    Log::Error("not opening the link '" + url + "': it is not a plain link with a scheme");
    return;
  }
  if (A().headless || !A().running) return;
  std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) {
    Log::Info("no desktop opener for " + url);
    return;
  }
  // No shell: the link is one argument of its own.
  std::vector<char*> argv{const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawn doesn't search PATH, which is why the full path was found first. It returns the
  // error number itself, with 0 for success.
  if (posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Error("cannot start " + opener + " for " + url);
    return;
  }
  // Waiting collects the child's exit status so it doesn't linger as a zombie. A detached thread
  // does it so the game loop isn't held up.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

bool Application::SaveScreenshot(const std::string& path, int width, int height) {
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surf) {
    Log::Error(std::string("screenshot: cannot make a surface: ") + SDL_GetError());
    return false;
  }
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surf);
  if (!sdl) {
    Log::Error(std::string("screenshot: cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surf);
    return false;
  }
  // Screen is global, so the picture's size is swapped in for the drawing and put back afterwards.
  // The picture may then differ in size from the window.
  int oldW = Screen::width, oldH = Screen::height;
  Screen::width = width;
  Screen::height = height;
  {
    // The inner scope destroys r before SDL_DestroyRenderer frees the SDL renderer it was built
    // on.
    Renderer r(sdl);
    DrawFrame(r);
    SDL_RenderPresent(sdl);
  }
  Screen::width = oldW;
  Screen::height = oldH;
  SDL_DestroyRenderer(sdl);
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  bool ok = IMG_SavePNG(surf, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surf);
  return ok;
}

int Application::Run(const RunOptions& opt) {
  AppState& s = A();
  s.headless = opt.headless;
  Screen::width = opt.width;
  Screen::height = opt.height;
  InstallHooks();

  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  if (!opt.headless) {
    // Without a runtime folder no Wayland display can be reached, and probing
    // for one prints its own complaint; leave it out so the player reads one line.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !RealDisplay() ||
        !(window = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                                    opt.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE))) {
      std::fprintf(stderr, "%s: no display available (%s); run with --headless to play without a window\n",
                   opt.title.c_str(), SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return EXIT_NO_DISPLAY;
    }
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
      std::fprintf(stderr, "%s: cannot draw into the window (%s); run with --headless to play without a window\n",
                   opt.title.c_str(), SDL_GetError());
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return EXIT_NO_DISPLAY;
    }
    renderer = std::make_unique<Renderer>(sdl);
    gWindowRenderer = renderer.get();
  }
  // Sound only with a window; a headless run keeps the audio state silently.
  Audio::Init(window != nullptr);

  s.running = true;
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (int frame = 0; opt.frames < 0 || frame < opt.frames;) {
    if (window) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
          Quit();
        } else if (e.type == SDL_WINDOWEVENT) {
          switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              Screen::width = std::max(1, e.window.data1);
              Screen::height = std::max(1, e.window.data2);
              break;
            default: break;
          }
        } else {
          Input::HandleSdlEvent(e);
        }
      }
      if (World::Current().quitRequested()) break;
      if (s.paused) {
        // Like a phone in the background: no frames until it comes back.
        SDL_WaitEventTimeout(nullptr, 100);
        last = SDL_GetPerformanceCounter();
        continue;
      }
    }
    float dt = opt.frameTime;
    if (window) {
      Uint64 now = SDL_GetPerformanceCounter();
      dt = float(double(now - last) / freq);
      last = now;
    }
    World::Current().Frame(dt);
    ++frame;
    if (window) {
      SDL_RenderPresent(sdl);
      // Keep to 60 frames a second where vsync does not.
      double spent = double(SDL_GetPerformanceCounter() - last) / freq;
      if (spent < opt.frameTime) SDL_Delay(Uint32((opt.frameTime - spent) * 1000.0));
    }
    if (World::Current().quitRequested()) break;
  }

  int rc = EXIT_OK;
  if (!opt.screenshotPath.empty() && !SaveScreenshot(opt.screenshotPath, Screen::width, Screen::height))
    rc = EXIT_SCREENSHOT_FAILED;

  World::Current().ApplicationQuit();
  RunCallbacks(s.quitCallbacks, "a quit callback");
  s.running = false;

  Audio::Shutdown();
  gWindowRenderer = nullptr;
  renderer.reset();
  Text::CloseFonts();
  if (sdl) SDL_DestroyRenderer(sdl);
  if (window) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  return rc;
}

}  // namespace engine

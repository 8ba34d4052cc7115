#pragma once
// The application loop: a window at 60 frames a second, or a headless run
// with a fixed frame time and no window or audio device. It feeds input,
// runs the world's frames, draws, pauses and resumes on focus loss, and
// quits in order.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct RunOptions {
  bool headless = false;
  int frames = -1;             // -1: until quit
  std::string screenshotPath;  // a PNG of the last frame, written after it
  float frameTime = 1.0f / 60.0f;
  int width = 1280, height = 720;
  std::string title = "tamso";
};

class Application {
 public:
  static constexpr int EXIT_OK = 0;
  static constexpr int EXIT_BAD_ARGUMENTS = 2;
  static constexpr int EXIT_NO_DISPLAY = 3;
  static constexpr int EXIT_SCREENSHOT_FAILED = 4;

  // Runs until quit (or the frame count); returns the process exit code.
  static int Run(const RunOptions& options);
  // Reads --headless, --frames N, --screenshot PATH, --frame-time S,
  // --width W, --height H and --title T. Other arguments are left in `rest`.
  // False (with the reason in error) on a malformed value.
  static bool ParseArgs(int argc, const char* const* argv, RunOptions& out, std::vector<std::string>* rest,
                        std::string* error);

  // Ends the run after the current frame (quit callbacks then run).
  static void Quit();
  static bool isRunning();
  static bool isHeadless();

  // Called at the input stage of every frame, after input and the UI's
  // pointer handlers (the game pumps its service queues here).
  static int AddFrameCallback(std::function<void()> fn);
  static void RemoveFrameCallback(int id);
  // Called once on an orderly quit, after World::ApplicationQuit.
  static int AddQuitCallback(std::function<void()> fn);
  static void RemoveQuitCallback(int id);

  // Application pause (focus lost, minimised) and resume; repeated calls
  // with the same state do nothing. Pausing lets go of held keys and pointers
  // at the next frame.
  static void SetPaused(bool paused);
  static bool isPaused();

  // Records the link and, in a window run where the desktop has an opener
  // (xdg-open), hands it over as a single argument. Links without a scheme
  // or with control characters are reported and not handed over.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();

  // Draws the current world and canvases with the software renderer into a
  // surface of that size and writes it as PNG. False (and reported) on failure.
  static bool SaveScreenshot(const std::string& path, int width, int height);

  // The input stage (input, UI pointers, frame callbacks) and the tweens'
  // stage. Idempotent; Run and the test world call it.
  static void InstallHooks();
  // Forgets callbacks, links, pause and input state (the test world).
  static void ResetState();
};

}  // namespace engine

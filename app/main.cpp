// The tamso executable: reads the run options and runs the application.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Application.h"

int main(int argc, char** argv) {
  engine::RunOptions options;
  std::vector<std::string> rest;
  std::string error;
  if (!engine::Application::ParseArgs(argc, argv, options, &rest, &error)) {
    std::fprintf(stderr, "tamso: %s\n", error.c_str());
    return engine::Application::EXIT_BAD_ARGUMENTS;
  }
  return engine::Application::Run(options);
}

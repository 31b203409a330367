// thrumbo — parses the flags, prepares the engine's services, picks the driver and runs the frame loop.
#include <csignal>
#include <cstdio>
#include <iostream>

#include "App/CommandLine.h"
#include "App/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Thrumbo::CommandLine options = Thrumbo::ParseCommandLine(args);
  if (!options.error.empty()) {
    std::cerr << "thrumbo: " << options.error << "\n\n" << Thrumbo::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << Thrumbo::Usage();
    return 0;
  }
  return Thrumbo::RunGame(options);
}

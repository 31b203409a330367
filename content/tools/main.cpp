// The content generator: `thrumbo_content COMMAND --option value ...`, one command per build step.
#include <cstdio>
#include <exception>
#include <string>

#include "Commands.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: thrumbo_content loops|bgm|effect|svg|character|tables|mix --option value ...\n");
    return 2;
  }
  const std::string command = argv[1];
  try {
    const Content::Args args(argc, argv, 2);
    if (command == "loops") return Content::CommandLoops(args);
    if (command == "bgm") return Content::CommandBgm(args);
    if (command == "effect") return Content::CommandEffect(args);
    if (command == "svg") return Content::CommandSvg(args);
    if (command == "character") return Content::CommandCharacter(args);
    if (command == "tables") return Content::CommandTables(args);
    if (command == "mix") return Content::CommandMix(args);
    std::fprintf(stderr, "thrumbo_content: unknown command %s\n", command.c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "thrumbo_content %s: %s\n", command.c_str(), e.what());
    return 1;
  }
}

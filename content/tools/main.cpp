// The content generator: `thrumbo_content COMMAND --option value ...`, one command per build step. Every
// command declares its options once below; CLI11 gives the parsing, --help and the errors (an option
// without its value, an unknown option, a required one missing).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

// One command-line option. The name is written without dashes: main adds "--" for the parser and
// uses the bare name as the key in Args.
struct Option {
  const char* name;
  const char* help;
  // Entries that leave out the third value are required. An optional one that is not given stays
  // unset in Args.
  bool required = true;
};

// The value run returns becomes the exit code of the process.
struct Command {
  const char* name;
  const char* help;
  int (*run)(const Content::Args&);
  std::vector<Option> options;
};

// The list is a function-local static, so its elements keep their addresses until exit. main
// relies on that: it stores pointers to commands and compares them to find out whose option it is
// looking at.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"loops",
       "a character's normal and horror loops",
       Content::CommandLoops,
       {{"soundfont", "the SF2 sound font"},
        {"song", "the song file (tempo, keys, modes)"},
        {"score", "the character's score"},
        {"out", "folder of the OGG loops"},
        {"wav", "also write WAV copies to this folder", false}}},
      {"bgm",
       "the home music, arranged from the character scores",
       Content::CommandBgm,
       {{"soundfont", "the SF2 sound font"},
        {"song", "the song file"},
        {"arrangement", "the sections of the piece"},
        {"scores", "folder of the character scores"},
        {"out", "the OGG to write"}}},
      {"effect",
       "one sound effect from the recipe file",
       Content::CommandEffect,
       {{"soundfont", "the SF2 sound font"},
        {"song", "the song file", false},
        {"recipes", "the recipe file"},
        {"name", "the effect to make"},
        {"out", "the OGG to write"}}},
      {"svg", "one SVG picture to PNG", Content::CommandSvg, {{"in", "the SVG"}, {"out", "the PNG to write"}}},
      {"character",
       "a character's skeleton, atlas and picker icons",
       Content::CommandCharacter,
       {{"look", "the character's look (JSON)"},
        {"out", "folder of the skeleton"},
        {"icon", "picker icon size in pixels (default 256)", false},
        {"preview", "also write a preview PNG here", false}}},
      {"tables",
       "the JSON tables",
       Content::CommandTables,
       {{"roster", "the character roster"},
        {"effects", "the sound effect recipes"},
        {"tables", "folder of the authored tables"},
        {"out", "folder of the generated tables"}}},
      {"emoji",
       "the emoji quiz's clue pictures, from the colour-emoji font",
       Content::CommandEmoji,
       {{"font", "the colour-emoji font (Noto Color Emoji)"},
        {"clues", "the clue list"},
        {"roster", "the character roster"},
        {"out", "the Resources folder"},
        {"size", "picture size in pixels (default 256)", false}}},
      {"mix",
       "a WAV of several loops together, for listening",
       Content::CommandMix,
       {{"in", "the loops, comma-separated"},
        {"out", "the WAV to write"},
        {"repeat", "how many times the loops play (default 2)", false}}},
  };
  return commands;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The content generator: one command per build step of the content build."};
  // Exactly one command must be named; with none, parse throws.
  app.require_subcommand(1);
  std::vector<std::pair<CLI::App*, const Command*>> parsers;
  std::vector<std::pair<std::string, std::string>> given;  // option name, value
  // CLI11 writes each value through a reference to its string. Every string has its own heap
  // allocation, so the references hold when this vector grows.
  std::vector<std::unique_ptr<std::string>> slots;
  // Runs parallel to slots: declared[i] describes the option whose value lands in *slots[i].
  std::vector<std::pair<CLI::Option*, std::pair<const Command*, const char*>>> declared;
  for (const Command& command : Commands()) {
    CLI::App* sub = app.add_subcommand(command.name, command.help);
    for (const Option& option : command.options) {
      // Exactly one push to slots and one to declared per option keeps the two indexes equal;
      // skipping either would hand values to the wrong option.
      slots.push_back(std::make_unique<std::string>());
      CLI::Option* o = sub->add_option(std::string("--") + option.name, *slots.back(), option.help);
      if (option.required) o->required();
      declared.push_back({o, {&command, option.name}});
    }
    parsers.push_back({sub, &command});
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help also arrives here, as an exception. app.exit prints the help or the error and gives
    // the matching exit code, 0 for help.
    return app.exit(e);
  }
  for (const auto& [sub, command] : parsers) {
    if (!sub->parsed()) continue;
    Content::Args args;
    // Names repeat across commands ("out" belongs to all eight), so the command pointer is
    // compared as well. The count test keeps an omitted option out of Args instead of setting it
    // to an empty string.
    for (size_t i = 0; i < declared.size(); ++i)
      if (declared[i].second.first == command && declared[i].first->count() > 0)
        args.Set(declared[i].second.second, *slots[i]);
    // A command reports failure by throwing; the message goes to stderr under the command's name
    // and the exit code is 1, which fails the build step.
    try {
      return command->run(args);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "thrumbo_content %s: %s\n", command->name, e.what());
      return 1;
    }
  }
  // Not reached in normal use, since require_subcommand makes parse fail first.
  return 2;
}

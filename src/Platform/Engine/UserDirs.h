#pragma once
// UserDirs — the desktop's well-known folders of the user (music, pictures…), as `xdg-user-dir NAME` tells.
//
//   UserDir(name)          the folder, when the tool answers an existing folder other than the home folder
//                          (its answer when the folder is not set up); nothing otherwise. The tool runs
//                          without a shell (posix_spawn with an argument list), with a bounded answer
//   SetProgram(program)    the tool to run (tests); "" puts the default back
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::UserDirs {

std::optional<std::filesystem::path> UserDir(const std::string& name);
void SetProgram(const std::string& program);

}  // namespace Engine::UserDirs

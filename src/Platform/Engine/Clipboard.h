#pragma once
// Clipboard — the system clipboard's text, for codes the player copies and pastes. Frame thread only.
//
//   SetText(text) / Text()      put text on the clipboard / read it ("" when there is none)
//   SetBackend(backend)         the desktop window installs the system clipboard while it is open; without
//                               one (headless runs, tests) the text lives in memory, for this process only
//   ResetBackend()              back to the in-memory clipboard
#include <functional>
#include <string>

namespace Engine::Clipboard {

struct Backend {
  std::function<bool(const std::string&)> set;
  std::function<std::string()> get;
};

bool SetText(const std::string& text);
std::string Text();
void SetBackend(Backend backend);
void ResetBackend();

}  // namespace Engine::Clipboard

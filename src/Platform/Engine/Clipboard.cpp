/*
 * Routes text to the installed backend, or to an in-memory string where a backend function is
 * missing; set and get are tested separately. ResetBackend keeps the stored string, while the
 * registered reset hook clears both.
 */
#include "Platform/Engine/Clipboard.h"

#include "Platform/Engine/Runtime.h"

namespace Engine::Clipboard {
namespace {

struct State {
  Backend backend;
  std::string memory;
};

State& S() {
  static State state;
  return state;
}

const int kReset = Runtime::AddResetHook("Clipboard", Runtime::kResetEngine, [] {
  S().backend = {};
  S().memory.clear();
});

}  // namespace

bool SetText(const std::string& text) {
  if (S().backend.set) return S().backend.set(text);
  S().memory = text;
  return true;
}

std::string Text() { return S().backend.get ? S().backend.get() : S().memory; }

void SetBackend(Backend backend) { S().backend = std::move(backend); }

void ResetBackend() { S().backend = {}; }

}  // namespace Engine::Clipboard

/*
 * Holds the last consent answer and one handler in a single shared state, so they may come in
 * either order: an answer told first waits for its handler, and a handler set first hears each
 * answer as it is told.
 */
#include "Startup/ConsentDecision.h"

#include <exception>
#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"

namespace ConsentDecision {
namespace {

struct State {
  std::optional<bool> recorded;
  std::function<void(bool)> handler;
};

State& S() {
  // Built on the first call, so static initialisers in other files may use it before this file's
  // own have run.
  static State* state = new State();
  return *state;
}

void Forward(bool consent) {
  if (!S().handler) return;
  try {
    S().handler(consent);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("IronSource SetConsent failed: ") + e.what());
  }
}

}  // namespace

void Tell(bool consent) {
  S().recorded = consent;
  Engine::Log::Info(std::string("IronSource SetConsent: ") + (consent ? "true" : "false"));
  Vendors::AnalyticsLog::Line("ironsource", "SetConsent").Bool("consent", consent).Commit();
  Forward(consent);
}

std::optional<bool> Recorded() { return S().recorded; }

void SetIronSourceHandler(std::function<void(bool)> handler) {
  S().handler = std::move(handler);
  if (S().recorded) Forward(*S().recorded);
}

}  // namespace ConsentDecision

namespace {
const int kReset = Engine::Runtime::AddResetHook("Consent decision", Engine::Runtime::kResetServices,
                                                 [] { ConsentDecision::S() = {}; });
}  // namespace

/*
 * Keeps the last requested orientation and a running count in one process-wide record. A request
 * changes the record and the log only, and a runtime reset hook puts both values back to their
 * start.
 */
#include "Flow/Orientation.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Flow {
namespace {

struct Requests {
  Engine::ScreenOrientation last = Engine::ScreenOrientation::AutoRotation;
  int count = 0;
};

// Built on first use, so a call made while other files' globals are still being initialised finds
// it ready.
Requests& R() {
  static Requests requests;
  return requests;
}

}  // namespace

void RequestOrientation(Engine::ScreenOrientation orientation) {
  R().last = orientation;
  ++R().count;
  Engine::Log::Info(
      Engine::Log::Format("Orientation {0} requested; the window keeps its shape", Engine::EnumName(orientation)));
}

Engine::ScreenOrientation LastRequestedOrientation() { return R().last; }
int RequestCount() { return R().count; }
void ResetOrientationRequests() { R() = Requests{}; }

namespace {
// The constant exists so that the hook is registered during static initialisation, with no
// start-up code having to call it.
const int kReset = Engine::Runtime::AddResetHook("Orientation requests", Engine::Runtime::kResetServices,
                                                 [] { ResetOrientationRequests(); });
}  // namespace

}  // namespace Flow

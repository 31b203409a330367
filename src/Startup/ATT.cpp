#include "Startup/ATT.h"

#include "Platform/Engine/Runtime.h"

bool ATT::isChecked = false;
bool ATT::_isOSready = false;
bool ATT::attTrackingDone = false;

bool ATT::IsOSReady() {
  isChecked = true;
  return _isOSready;
}

Engine::Routine ATT::CRRequestATTracking() {
  IsOSReady();
  co_return;
}

Engine::Routine ATT::AppsFlyerWait(float) { co_return; }

// Beside the flags, so whatever reads them links the reset too.
namespace {
const int kReset = Engine::Runtime::AddResetHook("Tracking permission", Engine::Runtime::kResetServices, [] {
  ATT::isChecked = false;
  ATT::attTrackingDone = false;
  ATT::_isOSready = false;
});
}  // namespace

/*
 * Counts the holders of one shared pause: the first Hold() saves the running time scale, and the
 * Release() that brings the count back to 0 restores it.
 */
#include "Startup/GamePause.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace GamePause {
namespace {
int holders = 0;
float remembered = 1;
}  // namespace

float Hold() {
  if (holders++ == 0) {
    const float scale = static_cast<float>(Engine::Time::timeScale());
    // A 0 saved here would be restored as 0 and leave time stopped, so 1 stands in; 0.5 stays 0.5.
    remembered = scale > 0 ? scale : 1;
    Engine::Log::Info(Engine::Log::Format("Start-up pause: game time stops (time scale 0, {0} after)", remembered));
  }
  Engine::Time::SetTimeScale(0);
  return remembered;
}

void Release() {
  if (holders == 0) return;
  if (--holders > 0) return;
  Engine::Time::SetTimeScale(remembered);
  Engine::Log::Info(Engine::Log::Format("Start-up pause: game time runs again (time scale {0})", remembered));
}

int Holders() { return holders; }

}  // namespace GamePause

namespace {
const int kReset = Engine::Runtime::AddResetHook("Start-up pause", Engine::Runtime::kResetServices, [] {
  GamePause::holders = 0;
  GamePause::remembered = 1;
});
}  // namespace

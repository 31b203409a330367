/*
 * Queues work behind the pre-permission screen: CheckATTReadly adds a callback and shows the
 * screen, NextClick hides it and runs the queue.
 */
#include "Startup/ATTPopup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Startup/ATT.h"

bool ATTPopup::ShowedATT() { return Engine::PlayerPrefs::GetInt("ShowedATT", 0) == 1; }

void ATTPopup::SetShowedATT(bool value) { Engine::PlayerPrefs::SetInt("ShowedATT", value ? 1 : 0); }

bool ATTPopup::CheckATTReadly(std::function<void()> callback) {
  if (!ATT::IsOSReady() || ShowedATT()) return false;
  if (callback) nextAction.push_back(std::move(callback));
  // Marked when shown, not when the button is pressed, so a second call answers false and queues
  // nothing.
  SetShowedATT(true);
  if (attPreObject) attPreObject->SetActive(true);
  return true;
}

void ATTPopup::NextClick() {
  if (attPreObject) attPreObject->SetActive(false);
  // The queue is emptied before the callbacks run, so one that queues more work does not disturb
  // the loop.
  auto actions = std::move(nextAction);
  nextAction.clear();
  for (auto& action : actions) {
    // Caught per callback, so one failure does not stop the rest.
    try {
      action();
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("ATT: a follow-up failed: ") + e.what());
    }
  }
}

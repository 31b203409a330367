/*
 * Writes each report to the log and then sends it to the analytics facade, so the log shows the
 * same button and screens by their enum names.
 */
#include "Flow/FlowTracking.h"

#include "Analytics/TrackingManagerCustom.h"
#include "Platform/Engine/Log.h"

namespace FlowTracking {

// Screen::None marks the side that doesn't apply: the settings button on the home screen passes
// PopupSetting as opened and None as closed, since home stays beneath the popup.
void ButtonClick(Button button, Screen opened, Screen closed) {
  Engine::Log::Info(Engine::Log::Format("Tracking: button {0}, opened {1}, closed {2}", Engine::EnumName(button),
                                        Engine::EnumName(opened), Engine::EnumName(closed)));
  TrackingManagerCustom::TrackingGameScreenButtonClick(button, opened, closed, 0, "None", 0.0f);
}

void ScreenAutoOpen(Screen opened, Screen closed) {
  Engine::Log::Info(Engine::Log::Format("Tracking: screen {0} opened, closed {1}", Engine::EnumName(opened),
                                        Engine::EnumName(closed)));
  TrackingManagerCustom::TrackingGameScreenAutoOpen(opened, closed, 0, "None", 0.0f);
}

}  // namespace FlowTracking

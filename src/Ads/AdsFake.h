#pragma once
// AdsFake — a simulated ad panel: what the desktop (the game's development host) shows in place of an ad.
// Sits on the root of a "BannerAdsFake" or "FullScreenAdsFake" copy under the facade's ad canvas.
//
//   Init(title, onClosed, waitingTime)   brings the panel to the front, shows the title, remembers the time
//                                        scale and the listener volume; a panel whose object name does not
//                                        contain "Banner" sets both to 0. With waitingTime > 0 the close
//                                        button hides and the seconds count down in real time (text size
//                                        150); at 0, or at once with waitingTime 0, the close button shows
//                                        with "SUCCESSFULLY" (size 50)
//   Close()                              the close button: hides the facade's loading overlay, restores the
//                                        volume and the time scale (logs "Timescale : <value>"), hides the
//                                        panel, then answers onClosed(true) — a simulated ad always succeeds
//   Hide()                               hides a banner panel without an answer (the facade's HideBanner)
//   IsOpen()                             the panel is up
//
// The countdown is a real-time sequence of this component, so a paused game (time scale 0) does not hold
// it; hiding the panel stops it.
#include <string>

#include "Ads/AdCallback.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Korvel::Ads {

class AdsFake : public Engine::Component {
 public:
  static constexpr int kCountdownTextSize = 150;
  static constexpr int kDoneTextSize = 50;

  Engine::Ref<Engine::UI::Text> titleAds;
  Engine::Ref<Engine::UI::Text> timeText;
  Engine::Ref<Engine::UI::Button> closeButton;
  AdCallback closeAction;
  int timeToClose = 0;  // seconds left
  float timeScale = 1;  // the time scale when the panel opened
  float volume = 1;     // the listener volume when the panel opened

  void Init(const std::string& title, AdCallback onClosed, int waitingTime);
  void Close();
  void Hide();
  bool IsOpen() const;
  bool PausesGame() const;  // not a banner panel

  void Awake() override;

 private:
  Engine::Routine CountDown();
  void ShowCloseButton();
  bool open_ = false;
};

}  // namespace Korvel::Ads

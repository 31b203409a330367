#pragma once
// The developer check scene "AdsCheck": every kind of ad through the facade, with the services the splash
// scene carries (profile, remote configuration, audio, the ad facade), a button per ad kind, remove ads and
// level ±1, and a live readout of every gate, the time scale, the listener volume and the interval left.
//   thrumbo --scene AdsCheck
//   thrumbo --scene AdsCheck --headless --frames 900 --input-script ads.txt --screenshot ads.png
// A remote_config.json in the data folder feeds the thresholds and the interval, as in the game.
//
//   RegisterAdsCheckScene()     registers "AdsCheck" with the scene manager
//   AdsCheckLayout              where the buttons sit (canvas units from the centre, 1920 × 1080 reference),
//                               so input scripts and tests can press them
#include <array>
#include <string_view>

#include "Platform/Engine/Math.h"

namespace Thrumbo {

struct AdsCheckLayout {
  struct Entry {
    std::string_view name;   // the button object's name
    std::string_view label;  // its text
    Engine::Vec2 at;         // centre, canvas units from the screen centre
  };
  static constexpr Engine::Vec2 kButtonSize{420, 96};
  static constexpr std::array<Entry, 10> kButtons = {{
      {"InterButton", "Interstitial", {-700, 330}},
      {"InterFreeButton", "Inter, no interval", {-260, 330}},
      {"RewardButton", "Rewarded", {-700, 210}},
      {"AppOpenButton", "App open", {-260, 210}},
      {"BannerButton", "Banner", {-700, 90}},
      {"HideBannerButton", "Hide banner", {-260, 90}},
      {"RemoveAdsButton", "Remove ads", {-700, -30}},
      {"RestoreAdsButton", "Ads back", {-260, -30}},
      {"LevelDownButton", "Level -1", {-700, -150}},
      {"LevelUpButton", "Level +1", {-260, -150}},
  }};
};

void RegisterAdsCheckScene();

}  // namespace Thrumbo

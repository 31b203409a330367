#pragma once
// FlowScreens — the templates of the splash screen, the home screen and the two shared popups, laid out for
// the landscape window (canvas 1920 x 1080; a 1280 x 720 window shows it at two thirds).
//
//   kSplashMenu    backdrop, "LOADING n%" and the bar (SplashMenu)
//   kHomeMenu      logo, four theme cards (Beat, Christmas, Horror, Christmas Horror), the voice-quiz
//                  button, settings, a help button opening the tutorial panel, the native-ad frame and the
//                  click blocker (HomeMenu; object names as in README's home layout)
//   kSettingPopup  music, sound and vibration rows with ON/OFF, the version text, a close cross
//   kRatePopup     five stars, "1 to 4 stars" and "5 stars"
//   RegisterFlowTemplates()   registers the four (safe to call again)
//   BuildRemoveBannerStrip(parent)   the game screens' strip above a shown banner, with its remove-ads
//                  button (IngameRemoveBannerController; hidden until a banner is up)
namespace Engine {
class GameObject;
}
namespace Korvel::Ads {
class IngameRemoveBannerController;
}

namespace Thrumbo::Templates {

inline constexpr const char* kSplashMenu = "Screens/SplashMenu";
inline constexpr const char* kHomeMenu = "Screens/HomeMenu";
inline constexpr const char* kSettingPopup = "Screens/SettingPopup";
inline constexpr const char* kRatePopup = "Screens/RatePopup";

void RegisterFlowTemplates();
Korvel::Ads::IngameRemoveBannerController* BuildRemoveBannerStrip(Engine::GameObject* parent);

}  // namespace Thrumbo::Templates

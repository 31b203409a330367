#pragma once
// The AdMob native-ad components. No AdMob native ad is requested in this build: the manager takes its
// unit ids from the settings when its scene starts, and RequestNativeAd does nothing.
//
//   NativeAdsAdmobManager   admobNativeID copied from the settings when its scene starts; logs the error
//                           "AdmobNativeId is EMPTY" when the list is empty, "Korvel Settings is NULL"
//                           without the settings asset
//   NativeAdsAdmobItem      the layout of one native ad: headline, advertiser, call to action, icon, image
//                           and ad-choices mark, set in the scene
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Korvel::Ads {

class NativeAdsAdmobManager : public Engine::Component {
 public:
  std::vector<std::string> admobNativeID;

  void Start() override;
  void RequestNativeAd() {}
};

class NativeAdsAdmobItem : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> headlineText;
  Engine::Ref<Engine::UI::Text> advertiserText;
  Engine::Ref<Engine::UI::Text> callToActionText;
  Engine::Ref<Engine::UI::Image> iconImage;
  Engine::Ref<Engine::UI::Image> mainImage;
  Engine::Ref<Engine::UI::Image> adChoicesImage;
};

}  // namespace Korvel::Ads

/*
 * Loads the ad settings asset through the engine's resource store and decides which ad types an
 * adapter can serve. Load registers Read as the JSON loader before it asks for the asset, so the
 * store has a parser for the file; IsSupported then works on the parsed values.
 */
#include "AdRuntime/Settings/AdSettings.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace KorvelSDK::Runtime::Ad::Settings {
namespace {

// A damaged asset is one error naming the file; the manager then runs as if it were missing.
std::shared_ptr<const AdSettings> Read(const std::filesystem::path& file) {
  // A file that does not open yields empty text, which still goes through the parser.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto settings = std::make_shared<AdSettings>();
  std::string error;
  if (!Engine::Json::TryParse(text.str(), *settings, &error)) {
    Engine::Log::Error(Engine::Log::Format("Settings {0}: {1}", file.filename().string(), error));
    return nullptr;
  }
  return settings;
}

// Looks only at the list's length, not at what its entries hold.
bool NonEmpty(const std::vector<std::string>& ids) { return !ids.empty(); }

}  // namespace

bool BaseAdAdapterSettings::IsSupported(AdTypes adType) const { return Types::HasAll(adTypes, adType); }

bool AdmobSettings::IsSupported(AdTypes adType) const {
  if (!BaseAdAdapterSettings::IsSupported(adType)) return false;
  const Keys& ids = Ids();
  switch (adType) {
    case AdTypes::Banner:
      return NonEmpty(ids.bannerIds);
    case AdTypes::CollapsibleBanner:
      return NonEmpty(ids.bannerIds) && useCollapsibleBanner;
    case AdTypes::Interstitial:
      return NonEmpty(ids.interstitialIds);
    case AdTypes::Native:
    case AdTypes::NativeBanner:
      return NonEmpty(ids.nativeAdIds);
    case AdTypes::Rewarded:
      return NonEmpty(ids.rewardedVideoIds);
    case AdTypes::AppOpen:
      return NonEmpty(ids.appOpenIds);
    // NativeFullscreen and combinations such as Banner | Interstitial (1 | 4 = 5) match no case,
    // so the adTypes check above alone settles them.
    default:
      return true;
  }
}

AdmobSettings::Keys AdmobSettings::Keys::Empty() {
  Keys keys;
  keys.appOpenIds = {""};
  keys.bannerIds = {""};
  keys.interstitialIds = {""};
  keys.rewardedVideoIds = {""};
  keys.nativeAdIds = {""};
  return keys;
}

std::shared_ptr<const AdSettings> AdSettings::Load() {
  static std::once_flag once;
  // The loader must be in place before the Load below; call_once also makes concurrent first
  // callers wait until it is.
  std::call_once(once, [] { Engine::Resources::RegisterLoader<AdSettings>({".json"}, Read); });
  return Engine::Resources::Load<AdSettings>(kAssetName);
}

}  // namespace KorvelSDK::Runtime::Ad::Settings

#include "Analytics/AnalyticID.h"

#include "Platform/Engine/Application.h"

namespace {

// This build is not an Amazon store build; a store build flips it and fills its own column.
constexpr bool kAmazonStore = false;

struct TokenSet {
  const char* android;
  const char* androidAmazon;
  const char* other;
};

std::string Pick(const TokenSet& set) {
  if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
    return kAmazonStore ? set.androidAmazon : set.android;
  }
  return set.other;
}

constexpr TokenSet kLevelStart{"", "", ""};
constexpr TokenSet kLevelLose{"", "", ""};
constexpr TokenSet kLevelComplete{"", "", ""};
constexpr TokenSet kIap{"", "", ""};

}  // namespace

std::string AnalyticID::AdjustEventToken::level_start() { return Pick(kLevelStart); }
std::string AnalyticID::AdjustEventToken::level_lose() { return Pick(kLevelLose); }
std::string AnalyticID::AdjustEventToken::level_complete() { return Pick(kLevelComplete); }
std::string AnalyticID::AdjustEventToken::iap() { return Pick(kIap); }

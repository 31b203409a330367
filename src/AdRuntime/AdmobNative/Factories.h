#pragma once
// The client factories the native-ad API finds by type name: Android's wraps the plugin clients
// (NativeAndroid/), the desktop editor's loads nothing (every load fails at once).
#include <memory>

#include "AdRuntime/AdmobNative/Common.h"

namespace KorvelSDK::Runtime::Ad::AdmobNative::Factories {

std::shared_ptr<Common::IClientFactory> MakeAndroidClientFactory();
std::shared_ptr<Common::IClientFactory> MakeEditorClientFactory();

}  // namespace KorvelSDK::Runtime::Ad::AdmobNative::Factories

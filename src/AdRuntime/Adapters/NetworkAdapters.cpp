/*
 * Readies both adapters by setting the inherited IsLoaded at once, which opens the base class's
 * banner checks.
 */
#include "AdRuntime/Adapters/NetworkAdapters.h"

#include "Analytics/Sdk/KorvelLogger.h"

namespace KorvelSDK::Runtime::Ad::Adapters {

void AdmobAdapter::Initialize() { IsLoaded = true; }

void IronSourceAdapter::Initialize() {
  KorvelDebug::KorvelLogger::LogInfo("Initializing IronSourceAdapter");
  IsLoaded = true;
}

}  // namespace KorvelSDK::Runtime::Ad::Adapters

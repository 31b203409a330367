#pragma once
// AndroidBridge — the few questions the game asks the Android side.
//
//   HasLaunchIntentForPackage(id)      whether the current activity's package manager gives a launch intent
//                                      for the package (an app with that id is installed)
//   SetInstalledPackagesForTests(ids)  the packages the stand-in reports as installed; empty by default
//
// A desktop build has no activity: the stand-in answers from the list above, so the Android paths can be
// exercised (the platform switched with Application::SetPlatformForTests) without anything real being asked.
#include <string>
#include <vector>

namespace Engine::AndroidBridge {

bool HasLaunchIntentForPackage(const std::string& package);
void SetInstalledPackagesForTests(std::vector<std::string> packages);

}  // namespace Engine::AndroidBridge

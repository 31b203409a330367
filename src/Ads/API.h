#pragma once
// API — the ad facade, the one entry point through which game code asks for ads; a scene singleton kept
// with the service objects of the splash scene.
//
// The app settings asset:
//   korvelSettings        the KorvelSettings record, loaded when the facade wakes; null while missing
//   InitSettings()        loads it (KorvelSettings::LoadInstance)
//   GetKorvelSettings()   loads it first when the reference is empty, logs "Got Data at: " and the asset's
//                         name, and answers it; null while the asset is missing (each call tries again).
//                         Every reader outside the facade takes the settings this way
//
// Frame thread only.
#include <memory>

#include "Ads/KorvelSettings.h"
#include "Foundation/SingletonBehaviour.h"

class API : public SingletonBehaviour<API> {
 public:
  std::shared_ptr<const KorvelSettings> korvelSettings;

  void InitSettings();
  std::shared_ptr<const KorvelSettings> GetKorvelSettings();

 protected:
  void Awake() override;
};

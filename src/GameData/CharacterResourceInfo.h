#pragma once
// CharacterResourceInfo — one character's entry of the character table: its picker icons, its two loop
// sounds and its animated skeleton.
//
//   Name                    display name; nothing reads it
//   IconSelectBeat          picker icon in the normal and Christmas themes
//   IconSelectBeatHorror    picker icon in the horror themes
//   audioBeatName           loop of the normal beat mode; also the voice the quiz popups play
//   audioBeatHorrorName     loop of the horror themes
//   StartBeatReset          nothing reads it
//   DataAssetFollowBeat     the skeleton on stage and in the quiz popups
//
// JSON: a member per field; sounds as their numbers, pictures and skeletons as resource paths.
#include <string>

#include "Audio/AudioNames.h"
#include "GameData/AssetRef.h"
#include "Platform/Engine/Json.h"
#include "Platform/Skeleton/SkeletonData.h"
#include "Platform/UI/Sprite.h"

struct CharacterResourceInfo {
  std::string Name;
  AssetRef<Engine::UI::Sprite> IconSelectBeat;
  AssetRef<Engine::UI::Sprite> IconSelectBeatHorror;
  Korvel::Audio::eSoundName audioBeatName = Korvel::Audio::eSoundName::None;
  Korvel::Audio::eSoundName audioBeatHorrorName = Korvel::Audio::eSoundName::None;
  bool StartBeatReset = false;
  AssetRef<Skeletal::SkeletonData> DataAssetFollowBeat;
};
THRUMBO_RECORD(CharacterResourceInfo, Name, IconSelectBeat, IconSelectBeatHorror, audioBeatName, audioBeatHorrorName,
               StartBeatReset, DataAssetFollowBeat)

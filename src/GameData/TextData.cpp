/*
 * Writes one profile value into a text label, once on enable and again at each UpdateData event
 * until disabled. Coins and diamonds come from the display copies, the level from the stored
 * record.
 */
#include "GameData/TextData.h"

#include <string>

#include "Foundation/AbbrevationUtility.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"

using Korvel::EventCallback;
using Korvel::EventDispatcher;
using Korvel::EventID;

void TextData::OnEnable() {
  if (!txtOut) txtOut = GetComponent<Engine::UI::Text>();
  // Events posted while the label was disabled were missed, so it catches up here before listening
  // again.
  UpdateText();
  EventDispatcher::RegisterListener(EventID::UpdateData, EventCallback(this, &TextData::OnUpdateData));
}

void TextData::OnDisable() {
  // Must name the same object and method as the registration in OnEnable.
  EventDispatcher::RemoveListener(EventID::UpdateData, EventCallback(this, &TextData::OnUpdateData));
}

void TextData::OnUpdateData() { UpdateText(); }

void TextData::UpdateText() {
  if (!txtOut) {
    if (!warnedNoLabel_) Engine::Log::Warning("TextData: no Text label on " + name() + "; nothing to write");
    // Set once and not cleared here, so repeated events do not repeat the warning.
    warnedNoLabel_ = true;
    return;
  }
  GameData* profile = GameData::Instance();
  if (!profile) return;
  switch (textType) {
    case TextType::Coin:
      txtOut->text = AbbrevationUtility::AbbreviateNumber(profile->CoinFake);
      break;
    case TextType::Diamond:
      txtOut->text = AbbrevationUtility::AbbreviateNumber(profile->DiamondFake);
      break;
    case TextType::Level:
      txtOut->text = "Level: " + std::to_string(profile->CurrentLevel());
      break;
  }
}

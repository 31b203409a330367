#pragma once
// TextData — a label that shows one profile value and follows it: coins, diamonds or the level.
//
//   textType      Coin: the shown coin balance (CoinFake) abbreviated ("999", "1.0K", "12.3K");
//                 Diamond: the same for DiamondFake; Level: "Level: <CurrentLevel>"
//   txtOut        the label written; when not set on enable, the Text on the same object
//   UpdateText()  writes the label now (nothing without a profile or a label)
//
// While enabled it listens to UpdateData, which every currency change of the profile posts.
#include "GameData/TextType.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Text.h"

class TextData : public Engine::Component {
 public:
  TextType textType = TextType::Coin;
  Engine::Ref<Engine::UI::Text> txtOut;

  void UpdateText();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdateData();
  bool warnedNoLabel_ = false;
};

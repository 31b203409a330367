/*
 * Connects the stage's buttons and keys to recording, sharing and pasting, and keeps the profile's
 * copy of the mix in step with the stage. Start reads the remembered mix; while the question about
 * it is open, offered_ holds it and tracking_ stays false, so the still empty stage cannot
 * overwrite it. Continue settles the question and turns tracking on, after which Update compares
 * the stage with kept_ every frame and writes only differences.
 */
#include "Beat/MixPanel.h"

#include "Beat/GameBeatMenu.h"
#include "Beat/MixCode.h"
#include "Beat/MixRecorder.h"
#include "Beat/StageMemory.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/UI.h"

namespace Thrumbo {
namespace {

using Engine::KeyCode;
namespace Input = Engine::Input;

void Toast(const std::string& text) { Korvel::EventDispatcher::PostEvent(Korvel::EventID::ShowToast, nullptr, {text}); }

const char* ThemeTitle(StateGame theme) {
  switch (theme) {
    case StateGame::Christmas:
      return "Christmas";
    case StateGame::ChristmasHorror:
      return "Christmas Horror";
    case StateGame::Horror:
      return "Horror";
    default:
      return "Beat";
  }
}

}  // namespace

void MixPanel::Start() {
  if (!menu) menu = gameObject()->GetComponent<GameBeatMenu>();
  // Controls that are not set in the scene are skipped, so a panel may have only some of them.
  auto wire = [](Engine::Ref<Engine::UI::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
  };
  wire(recordBtn, [this] { OpenRecordChoice(); });
  wire(shareBtn, [this] { Share(); });
  wire(pasteBtn, [this] { Paste(); });
  wire(bars4Btn, [this] { ChooseBars(4); });
  wire(bars8Btn, [this] { ChooseBars(8); });
  wire(bars16Btn, [this] { ChooseBars(16); });
  wire(recordCloseBtn, [this] {
    if (recordChoiceObj) recordChoiceObj->SetActive(false);
  });
  wire(continueYesBtn, [this] { Continue(true); });
  wire(continueNoBtn, [this] { Continue(false); });
  if (recordChoiceObj) recordChoiceObj->SetActive(false);

  // CharacterCount() reads the menu's picker, so the picker has to be filled before this runs.
  offered_ = StageMemory::Recall(GameData::stateSelect, CharacterCount());
  if (continueObj) continueObj->SetActive(offered_.has_value());
  // Without the question, or with nothing to ask, the stage is remembered from the first change on.
  if (!offered_ || !continueObj) {
    kept_ = offered_;
    offered_.reset();
    tracking_ = true;
  }
}

// Counts picker items; without a menu it is 0, and Decode then refuses any code that names a
// character.
int MixPanel::CharacterCount() const { return menu ? menu->listSelectBeatItemControl.Count() : 0; }

void MixPanel::Update() {
  // The shortcuts wait until the question is answered, so V cannot rebuild the stage underneath
  // it.
  if (!asking()) {
    if (Input::GetKeyDown(KeyCode::R)) OpenRecordChoice();
    if (Input::GetKeyDown(KeyCode::C)) Share();
    if (Input::GetKeyDown(KeyCode::V)) Paste();
  }
  Track();
}

// Polled, so every way the stage changes (drops, keys, buttons, clearing, rebuilding) is kept.
void MixPanel::Track() {
  if (!tracking_ || !menu) return;
  const StageMix now = Capture(*menu);
  // With nothing kept, an empty stage is no change and is not written. Once a mix is kept,
  // clearing the stage differs from it, so the empty mix is stored.
  if (kept_ ? *kept_ == now : now.Empty()) return;
  StageMemory::Remember(now);
  kept_ = now;
}

void MixPanel::OpenRecordChoice() {
  if (recordChoiceObj) recordChoiceObj->SetActive(true);
}

void MixPanel::ChooseBars(int bars) {
  // The popup closes even when there is no recorder to start.
  if (recordChoiceObj) recordChoiceObj->SetActive(false);
  if (recorder) recorder->Record(bars);
}

void MixPanel::Share() {
  if (!menu) return;
  const StageMix mix = Capture(*menu);
  if (mix.Empty()) {
    Toast("Put a character on the stage first");
    return;
  }
  const std::string code = MixCode::Encode(mix);
  // If the copy fails, the toast carries the code itself, so the player can still note it down.
  if (!Engine::Clipboard::SetText(code)) {
    Toast("The clipboard did not take the code: " + code);
    return;
  }
  Engine::Log::Info("Mix: code " + code + " copied");
  Toast("Mix code copied: " + code);
}

bool MixPanel::Paste() {
  if (!menu) return false;
  const std::string text = Engine::Clipboard::Text();
  std::string why;
  const auto mix = MixCode::Decode(text, CharacterCount(), &why);
  if (!mix) {
    Engine::Log::Info("Mix: pasted text refused: " + why);
    Toast("That is not a mix code");
    return false;
  }
  // Tested before Apply, so a mix for another theme leaves the stage untouched.
  if (mix->theme != GameData::stateSelect) {
    Toast(std::string("That mix is for the ") + ThemeTitle(mix->theme) + " stage");
    return false;
  }
  if (!Apply(*menu, *mix, &why)) {
    // Compares the reason's exact wording; this text has to match the one Apply writes into why.
    Toast(why == "a character is still locked" ? "Unlock every character of that mix first"
                                               : "That mix cannot be built here");
    return false;
  }
  // Encoded again from the mix, so the box shows the code without the spaces that may have
  // surrounded the pasted text.
  if (pasteTxt) pasteTxt->text = MixCode::Encode(*mix);
  Engine::Log::Info("Mix: rebuilt from code " + MixCode::Encode(*mix));
  Toast("Mix rebuilt");
  return true;
}

void MixPanel::Continue(bool yes) {
  if (continueObj) continueObj->SetActive(false);
  // A second answer finds no offer and does nothing more.
  if (!offered_) return;
  // Copied out before the reset, because both branches below still need the mix or its theme.
  const StageMix offered = *offered_;
  offered_.reset();
  if (yes && menu && Apply(*menu, offered)) {
    // Matches what the memory already holds, so Track does not write the rebuilt stage again.
    kept_ = offered;
  } else {
    // Reached by No, and also by a Yes whose mix could not be applied.
    StageMemory::Forget(offered.theme);
    kept_.reset();
  }
  // Turned on last, once kept_ agrees with the memory.
  tracking_ = true;
}

}  // namespace Thrumbo

#pragma once
// MixPanel — the stage's record, share and paste controls, and its memory of the mix.
//
//   record button, R      the popup of lengths (4, 8, 16 bars); a choice records (MixRecorder)
//   share button, C       the stage's mix code onto the clipboard, and a toast with it
//   paste box, V          a mix code from the clipboard rebuilds the stage; a malformed code, or one of another
//                         theme, is refused with a toast and changes nothing. The box shows the last code taken
//   memory                every change of the stage is kept in the profile at once (StageMemory); a theme
//                         opened with a kept mix first asks "Continue your mix?" (Yes rebuilds it, No forgets it)
//
//   OpenRecordChoice() / ChooseBars(n) / Share() / Paste() / Continue(yes)   what the controls do
#include <optional>
#include <string>

#include "Beat/StageMix.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Thrumbo {

class GameBeatMenu;
class MixRecorder;

class MixPanel : public Engine::Component {
 public:
  Engine::Ref<GameBeatMenu> menu;
  Engine::Ref<MixRecorder> recorder;
  Engine::Ref<Engine::UI::Button> recordBtn, shareBtn, pasteBtn;
  Engine::Ref<Engine::UI::Text> pasteTxt;
  Engine::Ref<Engine::GameObject> recordChoiceObj;  // the lengths popup
  Engine::Ref<Engine::UI::Button> bars4Btn, bars8Btn, bars16Btn, recordCloseBtn;
  Engine::Ref<Engine::GameObject> continueObj;  // "Continue your mix?"
  Engine::Ref<Engine::UI::Button> continueYesBtn, continueNoBtn;

  void Start() override;
  void Update() override;

  void OpenRecordChoice();
  void ChooseBars(int bars);
  void Share();
  bool Paste();
  void Continue(bool yes);
  bool asking() const { return offered_.has_value(); }

 private:
  int CharacterCount() const;
  void Track();

  std::optional<StageMix> offered_;
  std::optional<StageMix> kept_;  // what the memory holds, as this stage last wrote or read it
  bool tracking_ = false;
};

}  // namespace Thrumbo

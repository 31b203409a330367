#pragma once
// MoregameManager — owner of the cross-promotion catalogue: the remote list of the maker's other games, their
// icons and the featured game's full-screen picture, all kept in memory for the run.
//
//   Instance()                         the first manager created (process-wide); later ones destroy their object
//   IsMoregameLoaded                   the catalogue is parsed and shuffled (process-wide)
//   moregameCanUse                     the games offered this run, shuffled; MoregameLoaded: icons by package
//   featureItem / featureImage         the featured game and its full-screen picture (null until downloaded)
//   GetTextureWithMoreGameInfor(game)  the downloaded icon of the game's package, or null
//   ShowMoregameFull(callback, force)  the full-screen promotion: at most once a run, never on the app's first
//                                      run unless forced; without a picture the callback gets false
//   OnClick(full) / OnClick(item)      opens the game's store page (or its tracking link) and reports the click
//   GetPackage(link)                   the link without StoreLinkPrefix (iOS: unchanged)
//   LoadMoreGameItem(container)        one icon item per offered game, the container widened to fit
//   InitDefaultMoregame(defaults)      adds "moregameInfor" with the authored catalogue to the remote defaults
//
// Start-up: the preference "FirstOpenMoreGame" tells the first run (0 → 1); once the remote configuration is
// final the catalogue loads: installed games skipped, icons downloaded, the featured game chosen, the list
// shuffled, then the featured picture downloaded and the promotion offered.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MoreGames/MoregameInfor.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"

namespace Engine::UI {
class Texture;
}

namespace Korvel::MoreGames {

class MoreGameFullManager;
class MoregameItemUi;

class MoregameManager : public Engine::Component {
 public:
  static constexpr const char* kRemoteKey = "moregameInfor";
  static constexpr const char* kFirstOpenPreference = "FirstOpenMoreGame";
  static constexpr const char* kFullTemplate = "MoreGames/MoreGameFull";
  static constexpr const char* kItemTemplate = "MoreGames/MoregameItem";

  static MoregameManager* Instance();
  static inline bool IsMoregameLoaded = false;

  std::vector<MoregameInfor> moregameCanUse;
  std::map<std::string, std::shared_ptr<const Engine::UI::Texture>> MoregameLoaded;
  std::shared_ptr<const Engine::UI::Texture> featureImage;
  std::optional<MoregameInfor> featureItem;
  ::Korvel::MoreGames::MoregameInfors MoregameInfors;
  ::Korvel::MoreGames::MoregameInfors MoregameInforsDF;
  bool FullMoregameShowed = false;
  bool openFirstTime = false;
  std::string StoreLinkPrefix = "https://play.google.com/store/apps/details?id=";

  std::shared_ptr<const Engine::UI::Texture> GetTextureWithMoreGameInfor(const MoregameInfor& game) const;
  void ShowMoregameFull(std::function<void(bool)> callback, bool forceFirstTime);
  void OnClick(MoreGameFullManager* full);
  void OnClick(MoregameItemUi* item);
  std::string GetPackage(const std::string& link) const;
  void LoadMoreGameItem(Engine::GameObject* container);
  void InitDefaultMoregame(Vendors::Firebase::ConfigDefaults& defaults) const;
  // The link a click on the full-screen promotion or a strip slot opens.
  std::string LinkToOpen(const MoregameInfor& game) const;

  // Tests: the process-wide instance and flag back to their start.
  static void ResetProcessStateForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine WaitRemoteThenLoad();
  void LoadCatalogue();
  void LoadFullImage();

  int defaultsHandler_ = -1;
  static inline Engine::Ref<MoregameManager> instance_;
};

// Reports one cross-promotion event ("Moregame_Impression", ...) with "GameName" to the analytics manager.
void TrackMoregame(const std::string& event, const std::string& gameName);

}  // namespace Korvel::MoreGames

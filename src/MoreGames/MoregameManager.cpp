/*
 * Loads the cross-promotion catalogue from the remote configuration and serves its games, pictures
 * and links to the promotion's screens. Awake settles which manager is the process-wide one and
 * hooks it to the remote defaults; Start then waits for the remote data before the games are
 * filtered, one is featured and the list is shuffled. Pictures arrive later through download
 * callbacks, so readers must expect a missing one. The featured picture's arrival offers the
 * full-screen promotion, which needs both featureItem and featureImage. Clicks build a link, open
 * it and report an event.
 */
#include "MoreGames/MoregameManager.h"

#include <algorithm>

#include "Ads/API.h"
#include "Analytics/TrackingManager.h"
#include "FirebaseServices/APIExtention.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Foundation/Utility.h"
#include "MoreGames/APICallWebController.h"
#include "MoreGames/MoreGameFullManager.h"
#include "MoreGames/MoregameItemUi.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Web/WebRequest.h"

namespace Korvel::MoreGames {
namespace {

using Korvel::FirebaseService::FirebaseRemote;

APICallWebController* Web() { return APICallWebController::Instance(); }

bool IsIos() { return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer; }
bool IsAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

}  // namespace

// Does nothing while there is no tracking manager, and catches standard exceptions so that a
// failed report cannot break the click or promotion that caused it.
void TrackMoregame(const std::string& event, const std::string& gameName) {
  auto* tracking = Korvel::Analytics::TrackingManager::Instance();
  if (!tracking) return;
  try {
    tracking->TrackEvent(event, {{"GameName", gameName}});
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("MoreGame tracking failed: ") + e.what());
  }
}

MoregameManager* MoregameManager::Instance() { return instance_.get(); }

void MoregameManager::ResetProcessStateForTests() {
  instance_.reset();
  IsMoregameLoaded = false;
}

void MoregameManager::Awake() {
  // A missing preference reads as 0, which marks the first run. Writing 1 and saving at once makes
  // the next run read 1 even if this one ends abruptly.
  if (Engine::PlayerPrefs::GetInt(kFirstOpenPreference, 0) == 0) {
    Engine::PlayerPrefs::SetInt(kFirstOpenPreference, 1);
    Engine::PlayerPrefs::Save();
    openFirstTime = true;
  } else {
    openFirstTime = false;
  }
  // A duplicate leaves before it takes instance_ or adds a handler, so its defaultsHandler_ stays
  // -1 and OnDestroy removes nothing for it.
  if (instance_) {
    Engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  Engine::Ref<MoregameManager> self(this);
  // The event belongs to FirebaseRemote, not to this object, so the handler tests self before use
  // and its id is kept for removal in OnDestroy.
  defaultsHandler_ = FirebaseRemote::OnSetDefault.Add([self](Vendors::Firebase::ConfigDefaults& defaults) {
    if (self) self->InitDefaultMoregame(defaults);
  });
}

void MoregameManager::Start() {
  // The check keeps a duplicate from loading a second catalogue.
  if (instance_.get() == this) StartCoroutine(WaitRemoteThenLoad());
}

void MoregameManager::OnDestroy() {
  if (defaultsHandler_ >= 0) FirebaseRemote::OnSetDefault.Remove(defaultsHandler_);
  defaultsHandler_ = -1;
}

void MoregameManager::InitDefaultMoregame(Vendors::Firebase::ConfigDefaults& defaults) const {
  defaults[kRemoteKey] = Engine::Json::ToText(MoregameInforsDF);
}

Engine::Routine MoregameManager::WaitRemoteThenLoad() {
  co_await Engine::WaitUntil{[] { return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }};
  LoadCatalogue();
}

std::string MoregameManager::GetPackage(const std::string& link) const {
  // An empty prefix has to return here: find would match it without anything to erase, and the
  // loop below would never end.
  if (IsIos() || StoreLinkPrefix.empty()) return link;
  std::string package = link;
  // Removes every occurrence, searching on from where the last one was cut. The default prefix
  // followed by "com.a.b" gives "com.a.b"; a bare "com.a.b" passes unchanged.
  for (size_t at = package.find(StoreLinkPrefix); at != std::string::npos; at = package.find(StoreLinkPrefix, at)) {
    package.erase(at, StoreLinkPrefix.size());
  }
  return package;
}

void MoregameManager::LoadCatalogue() {
  try {
    Vendors::Firebase::ConfigValue value = Vendors::Firebase::RemoteConfig::DefaultInstance().GetValue(kRemoteKey);
    std::string text = Korvel::FirebaseService::APIExtention::CorrectString(value.StringValue()).value_or("");
    if (auto* api = API::Instance()) {
      std::string shown = text.size() > APICallWebController::kLoggedBodyCap
                              ? text.substr(0, APICallWebController::kLoggedBodyCap) + "..."
                              : text;
      api->ApiDebug(Engine::Log::Format("FirebaseRemote - key {0}\n{1}", kRemoteKey, shown));
    }
    std::string error;
    ::Korvel::MoreGames::MoregameInfors parsed;
    // Parsing into a local keeps the previous MoregameInfors when the text is malformed;
    // IsMoregameLoaded is then not set either.
    if (!Engine::Json::TryParse(text, parsed, &error)) {
      Engine::Log::Error("MoreGame catalogue: " + error);
      return;
    }
    MoregameInfors = std::move(parsed);

    moregameCanUse.clear();
    API* api = API::Instance();
    Engine::Ref<MoregameManager> self(this);
    for (const MoregameInfor& game : MoregameInfors.Moregames) {
      const std::string package = GetPackage(game.GameLink);
      // An installed game is skipped before its icon is requested. Without an API instance no game
      // counts as installed.
      if (api && api->IsAppInstalled(package)) continue;
      moregameCanUse.push_back(game);
      if (game.IconLink.empty()) continue;  // no icon to fetch: the game is offered without one
      if (APICallWebController* web = Web()) {
        web->GetTexture(
            game.IconLink,
            [self, package](bool ok, std::shared_ptr<const Engine::UI::Texture> image) {
              if (!ok) {
                Engine::Log::Info("Get MoreGame icon is FAIL");
              } else if (!image) {
                Engine::Log::Info("MoreGame icon is NULL");
              } else if (self && !self->MoregameLoaded.count(package)) {
                // Icons are keyed by package, the same key GetTextureWithMoreGameInfor looks up.
                // The first icon to arrive for a package stays, so two entries with one package
                // share it.
                self->MoregameLoaded[package] = std::move(image);
              }
            },
            this, Engine::Web::kIconCap);
      }
    }
    // When every game is installed, the whole catalogue is offered instead; this pass has
    // requested no icons for those games. An empty catalogue returns with IsMoregameLoaded
    // unchanged.
    if (moregameCanUse.empty()) moregameCanUse = MoregameInfors.Moregames;
    if (moregameCanUse.empty()) return;

    featureItem.reset();
    // The first game flagged Feature wins, otherwise the first with a FullLink. This runs before
    // the shuffle so that catalogue order decides, and featureItem is a copy that the shuffle
    // cannot move. If neither search matches, it stays empty and LoadFullImage stops early.
    auto featured = std::find_if(moregameCanUse.begin(), moregameCanUse.end(), [](const auto& g) { return g.Feature; });
    if (featured == moregameCanUse.end()) {
      featured =
          std::find_if(moregameCanUse.begin(), moregameCanUse.end(), [](const auto& g) { return !g.FullLink.empty(); });
    }
    if (featured != moregameCanUse.end()) featureItem = *featured;

    Korvel::Utility::Shuffle(moregameCanUse);
    IsMoregameLoaded = true;
    LoadFullImage();
  } catch (const std::exception& e) {
    Engine::Log::Error(e.what());
  }
}

void MoregameManager::LoadFullImage() {
  FullMoregameShowed = false;
  if (!featureItem || featureItem->FullLink.empty()) return;
  APICallWebController* web = Web();
  if (!web) return;
  const std::string& link = featureItem->Portrait ? featureItem->FullPortraitLink : featureItem->FullLink;
  Engine::Ref<MoregameManager> self(this);
  web->GetTexture(
      link,
      [self](bool ok, std::shared_ptr<const Engine::UI::Texture> image) {
        if (!self) return;
        if (!ok || !image) {
          Engine::Log::Info("Get MoreGame Full is FAIL");
          return;
        }
        // The picture must be stored first, because ShowMoregameFull reads featureImage. On the
        // app's first run this unforced call shows nothing, but the picture stays for a later
        // forced one.
        self->featureImage = std::move(image);
        self->ShowMoregameFull([](bool) {}, false);
      },
      this, Engine::Web::kFullImageCap);
}

std::shared_ptr<const Engine::UI::Texture> MoregameManager::GetTextureWithMoreGameInfor(
    const MoregameInfor& game) const {
  // Null also covers an icon that is still downloading or has failed.
  auto it = MoregameLoaded.find(GetPackage(game.GameLink));
  return it == MoregameLoaded.end() ? nullptr : it->second;
}

void MoregameManager::ShowMoregameFull(std::function<void(bool)> callback, bool forceFirstTime) {
  // Forcing bypasses both the once-a-run limit and the first-run rule, but still needs the picture
  // checked below.
  if (!forceFirstTime && (FullMoregameShowed || openFirstTime)) return;
  if (!featureImage || !featureItem) {
    if (callback) callback(false);
    return;
  }
  Engine::GameObject* copy = Engine::Resources::Instantiate(kFullTemplate, gameObject());
  auto* full = copy ? copy->GetComponent<MoreGameFullManager>() : nullptr;
  if (!full) {
    Engine::Log::Error("MoreGame: the full-screen promotion could not be made");
    if (callback) callback(false);
    return;
  }
  // The copy carries its own item, which OnClick reads later for the link and the event name.
  full->item = *featureItem;
  full->ShowMoregame(featureImage, std::move(callback), forceFirstTime, featureItem->Portrait);
  // Set only once a promotion was really made, so a missing picture or template does not use up
  // the run's one showing.
  FullMoregameShowed = true;
  TrackMoregame("Moregame_Impression", featureItem->GameName);
}

std::string MoregameManager::LinkToOpen(const MoregameInfor& game) const {
  // Stripping and re-adding the prefix makes a bare package and a full store link open the same
  // page on Android. A non-empty AdjustLink replaces either result.
  std::string link = IsAndroid() ? StoreLinkPrefix + GetPackage(game.GameLink) : game.GameLink;
  if (!game.AdjustLink.empty()) link = game.AdjustLink;
  return link;
}

void MoregameManager::OnClick(MoreGameFullManager* full) {
  if (!full) return;
  Engine::Application::OpenURL(LinkToOpen(full->item));
  TrackMoregame("Moregame_Click", full->item.GameName);
}

void MoregameManager::OnClick(MoregameItemUi* item) {
  if (!item) return;
  // An icon item opens the store page even when the game has an AdjustLink, unlike LinkToOpen.
  Engine::Application::OpenURL(IsAndroid() ? StoreLinkPrefix + GetPackage(item->item.GameLink) : item->item.GameLink);
  TrackMoregame("Moregame_Click", item->item.GameName);
}

void MoregameManager::LoadMoreGameItem(Engine::GameObject* container) {
  if (!container) return;
  auto* rect = container->GetComponent<Engine::UI::RectTransform>();
  // Each item gets 135 units of width, so four games make the container 540 by 150.
  if (rect) rect->SetSizeDelta({135.0f * static_cast<float>(moregameCanUse.size()), 150.0f});
  for (const MoregameInfor& game : moregameCanUse) {
    Engine::GameObject* copy = Engine::Resources::Instantiate(kItemTemplate, container);
    if (auto* item = copy ? copy->GetComponent<MoregameItemUi>() : nullptr) item->LoadMoregame(game);
  }
}

}  // namespace Korvel::MoreGames

namespace {
// The instance and the flag are static and outlive the scene, so a reset clears them together;
// otherwise IsMoregameLoaded could stay true without a manager.
const int kReset = Engine::Runtime::AddResetHook("MoreGames", Engine::Runtime::kResetServices, [] {
  Korvel::MoreGames::MoregameManager::ResetProcessStateForTests();
});
}  // namespace

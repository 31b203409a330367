/*
 * Builds a list of promotion cards from four equally long string lists, index by index. Start
 * waits for the remote data, copies the lists and calls BuildCards, which makes an entry for each
 * index and lets LoadCard fill it when its picture arrives. Default cards stand in for a failed
 * picture and for an index outside the list.
 */
#include "MoreGames/MoreGameInPubScale.h"

#include "FirebaseServices/FirebaseRemote.h"
#include "MoreGames/APICallWebController.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Texture.h"
#include "Platform/Web/WebRequest.h"

namespace Korvel::MoreGames {

using Korvel::FirebaseService::FirebaseRemote;

void MoreGameInPubScale::Start() { StartCoroutine(WaitRemoteThenBuild()); }

Engine::Routine MoreGameInPubScale::WaitRemoteThenBuild() {
  co_await Engine::WaitUntil{[] { return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }};
  if (auto* remote = FirebaseRemote::Instance()) {
    const auto& record = remote->GetMoreGameInPubScale();
    listImageLink = record.ListImageLink;
    listSizeImage = record.ListSizeImage;
    listGameLink = record.ListGameLink;
    listIdGame = record.ListIdGame;
  }
  BuildCards();
}

void MoreGameInPubScale::BuildCards() {
  if (listImageLink.empty() || listSizeImage.empty() || listGameLink.empty() || listIdGame.empty()) return;
  const std::size_t count = listImageLink.size();
  if (listSizeImage.size() != count || listGameLink.size() != count || listIdGame.size() != count) {
    Engine::Log::Error("Missing Link In More Game PubScale");
    return;
  }
  listMoreGamePubScale.clear();
  for (std::size_t i = 0; i < count; ++i) {
    // The entry must exist before LoadCard, because an empty image link or an absent requester
    // runs `fill` at once, and `fill` ignores an index beyond the list.
    listMoreGamePubScale.emplace_back();
    LoadCard(i);
  }
}

const MoreGamePubScale* MoreGameInPubScale::FirstDefault(TypeSizeImgMoreGamePubScale size) const {
  for (const MoreGamePubScale& card : listDefaultMoreGamePubScale) {
    if (card.type == size) return &card;
  }
  return nullptr;
}

void MoreGameInPubScale::LoadCard(std::size_t index) {
  TypeSizeImgMoreGamePubScale size{};
  // An unknown size name leaves the entry blank but in place, so later cards keep their index.
  if (!Engine::EnumTryParse(listSizeImage[index], size)) return;
  APICallWebController* web = APICallWebController::Instance();
  Engine::Ref<MoreGameInPubScale> self(this);
  auto fill = [self, index, size](bool ok, std::shared_ptr<const Engine::UI::Texture> image) {
    // A rebuild may have shortened the list while the picture was loading; the late result is then
    // dropped.
    if (!self || index >= self->listMoreGamePubScale.size()) return;
    MoreGamePubScale& card = self->listMoreGamePubScale[index];
    if (ok && image) {
      card.spriteGame = std::move(image);
      card.linkGame = self->listGameLink[index];
      card.idGame = self->listIdGame[index];
    } else if (const MoreGamePubScale* fallback = self->FirstDefault(size)) {
      card.spriteGame = fallback->spriteGame;
      card.linkGame = fallback->linkGame;
      card.idGame = fallback->idGame;
    } else {
      card.spriteGame = nullptr;
      card.linkGame.clear();
      card.idGame.clear();
    }
    card.type = size;
  };
  if (!web) {
    fill(false, nullptr);
    return;
  }
  web->GetTexture(listImageLink[index], fill, this, Engine::Web::kIconCap);
}

const MoreGamePubScale* MoreGameInPubScale::GetMoreGamePubScale(int index, TypeSizeImgMoreGamePubScale size) const {
  // An index in range wins over `size`, even when that card has another type or no picture yet, so
  // the result can have a null spriteGame. The pointer goes into the vector and is no longer valid
  // once BuildCards refills it.
  if (index >= 0 && static_cast<std::size_t>(index) < listMoreGamePubScale.size()) {
    return &listMoreGamePubScale[static_cast<std::size_t>(index)];
  }
  return FirstDefault(size);
}

}  // namespace Korvel::MoreGames

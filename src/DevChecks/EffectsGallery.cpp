// EffectsGallery — the reward effects and the audio visualizer, for a developer's eye and ear: a coin and
// a diamond counter with their spend labels, a button for every flight shape and operation, and two
// visualizers, one over a character loop and one over a generated tone. It logs every change of the shown
// balances and, once flights end, how many pooled icons exist against the most that flew at once.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Animation/MixSkinManager.h"
#include "Audio/AudioManager.h"
#include "Audio/AudioServices.h"
#include "Audio/AudioVisualizer.h"
#include "Canvas/CanvasManager.h"
#include "Canvas/ScreenKit.h"
#include "DevChecks/CheckScenes.h"
#include "Effects/AddItemEffectManager.h"
#include "Effects/EffectTemplates.h"
#include "Foundation/EventDispatcher.h"
#include "Foundation/Pooling/PoolingManager.h"
#include "GameData/GameData.h"
#include "GameData/TextData.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/WorldRenderer.h"
#include "Scenes/Templates/SceneCanvas.h"

namespace Thrumbo {
namespace {

using namespace Kit;
using Korvel::ObjectPool::ePoolName;
using Korvel::ObjectPool::PoolingManager;
using Korvel::UIManager::AddItemEffectManager;
using Korvel::UIManager::TypeEffect;

// Used both to fill the pool and in the messages, so the figures reported match the pool that was
// built.
constexpr int kPreFill = 10;

// The counters and the pools, as text on screen and as log lines a script can read.
class EffectsReadout : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> label;
  // Never reset, so it is the highest count since the scene began rather than that of the latest
  // flight.
  int peakFlying = 0;

  // The listener is kept as a member because OnDestroy() must hand the same callback back to be
  // removed. The direct call at the end logs the starting balances without waiting for the first
  // event.
  void Start() override {
    listener_ = Korvel::EventCallback(this, &EffectsReadout::OnUpdateData);
    Korvel::EventDispatcher::RegisterListener(Korvel::EventID::UpdateData, listener_);
    OnUpdateData();
  }
  void OnDestroy() override { Korvel::EventDispatcher::RemoveListener(Korvel::EventID::UpdateData, listener_); }

  // Runs every frame and works out the icons in flight from the pool itself: with 14 copies of
  // which 9 are idle, 5 are flying. It does nothing while either manager is absent.
  void Update() override {
    auto* pools = PoolingManager::Instance();
    auto* effects = AddItemEffectManager::Instance();
    if (!pools || !effects) return;
    const int copies = pools->CopyCount(ePoolName::ItemShowUI);
    const int flying = copies - pools->IdleCount(ePoolName::ItemShowUI);
    peakFlying = std::max(peakFlying, flying);
    // Remembers that a flight has begun, so that the summary below is logged once when things
    // settle and not on every idle frame.
    if (effects->countShowUI > 0) wasRunning_ = true;
    // Both tests are needed: the manager's count must be back to zero and every icon must be back
    // in the pool before the copies and the peak are worth reporting.
    if (wasRunning_ && effects->countShowUI == 0 && flying == 0) {
      wasRunning_ = false;
      Engine::Log::Info(Engine::Log::Format(
          "EffectsGallery: flights done; ItemShowUI copies {0} (pre-filled {1}), most flying at once {2}", copies,
          kPreFill, peakFlying));
    }
    if (label)
      label->text = Engine::Log::Format("icons: {0} copies ({1} pre-filled), {2} flying, peak {3}", copies, kPreFill,
                                        flying, peakFlying);
  }

 private:
  // The event may arrive with nothing changed, so the four balances are compared with those last
  // seen and a line is logged only when one differs. The shown and the stored values are tracked
  // apart, as the shown ones can lag behind while icons fly.
  void OnUpdateData() {
    auto* profile = GameData::Instance();
    if (!profile) return;
    if (profile->CoinFake != coin_ || profile->DiamondFake != diamond_ || profile->Coin() != storedCoin_ ||
        profile->Diamond() != storedDiamond_)
      Engine::Log::Info(Engine::Log::Format("EffectsGallery: counters coin {0} diamond {1} (stored {2} and {3})",
                                            profile->CoinFake, profile->DiamondFake, profile->Coin(),
                                            profile->Diamond()));
    // Stored after the comparison; doing it earlier would make every balance look unchanged.
    coin_ = profile->CoinFake;
    diamond_ = profile->DiamondFake;
    storedCoin_ = profile->Coin();
    storedDiamond_ = profile->Diamond();
  }
  Korvel::EventCallback listener_;
  bool wasRunning_ = false;
  // Starting at -1 rather than 0 makes the first call log even when every balance is 0.
  int coin_ = -1, diamond_ = -1, storedCoin_ = -1, storedDiamond_ = -1;
};

// Gives the loop's source its clip once the audio manager is up, and starts it.
class LoopStarter : public Engine::Component {
 public:
  Engine::Ref<Engine::AudioSource> source;
  // The scene builder gives this source no clip; it is set here and only then played. Without an
  // audio manager or a source the loop simply stays silent.
  void Start() override {
    auto* audio = Korvel::Audio::AudioManager::Instance();
    Engine::AudioSource* s = source.get();
    if (!audio || !s) return;
    s->SetClip(audio->GetAudioClip(Korvel::Audio::eSoundName::CleffBeatNormal, 0));
    s->Play();
  }
};

// A slow sweep from 150 Hz to 6 kHz and back, 8 s, so the bars walk up and down the spectrum.
Engine::AudioClipPtr SweepTone() {
  constexpr int kRate = 48000;
  constexpr double kSeconds = 8;
  std::vector<float> s(static_cast<size_t>(kRate * kSeconds));
  // Phase is summed sample by sample because the pitch keeps changing; sin(2 * pi * hz * t) with a
  // moving hz would sound a different pitch from the one intended.
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // x climbs from 0 to 1 over the first half and falls back over the second, so the tone ends at
    // the pitch it starts from and repeats without a leap in pitch.
    const double x = t < kSeconds / 2 ? t / (kSeconds / 2) : (kSeconds - t) / (kSeconds / 2);
    // Raising 40 to x gives equal musical steps in equal times: 150 Hz at x = 0, about 949 Hz at
    // 0.5 and 6000 Hz at 1.
    const double hz = 150 * std::pow(40.0, x);
    phase += 2 * std::numbers::pi * hz / kRate;
    s[i] = static_cast<float>(0.5 * std::sin(phase));
  }
  return Engine::AudioClip::Create("SweepTone", std::move(s), 1, kRate);
}

// Builds a pill with a picture and a number, ties the number to a balance through TextData, and
// returns the picture's rectangle, not the pill's.
Engine::UI::RectTransform* Counter(Engine::GameObject* parent, const std::string& name, const std::string& icon,
                                   TextType type, Vec2 at) {
  Engine::UI::Image* pill = Panel(parent, {.name = name,
                                           .art = "Panels/CurrencyPill",
                                           .fallback = Color{0.12f, 0.10f, 0.18f, 0.7f},
                                           .raycast = false,
                                           .anchor = {0, 1},
                                           .at = at,
                                           .box = {300, 90}});
  Engine::UI::Image* picture =
      Icon(pill->gameObject(), {.name = "Icon", .art = icon, .at = {-105, 0}, .box = {84, 84}});
  Engine::UI::Text* value =
      Label(pill->gameObject(), {.name = "Value", .text = "0", .size = 44, .at = {30, 0}, .box = {200, 70}});
  // The label's "0" is only a placeholder; type selects the balance this component is for, and
  // value is the label it is given.
  auto* data = value->gameObject()->AddComponent<TextData>();
  data->textType = type;
  data->txtOut = value;
  return picture->rectTransform();  // the icons fly onto the counter's picture
}

// `sensitivity`: a mixed loop sits far below full scale; the tone is loud as it is.
Engine::AudioSource* Visualizer(Engine::GameObject* parent, const std::string& name, Vec2 at, Engine::AudioClipPtr clip,
                                bool playing, float sensitivity) {
  Engine::UI::RectTransform* box = Box(parent, {.name = name, .anchor = {1, 0.5f}, .at = at, .box = {260, 760}});
  box->transform().localScale = {2.5f, 1, 1};
  Engine::GameObject* go = box->gameObject();
  auto* source = go->AddComponent<Engine::AudioSource>();
  // The play, loop and clip settings are put on the source before the visualizer is attached to
  // it. The clip may be null, as it is for the character loop, whose clip is set later.
  source->SetPlayOnAwake(playing);
  source->SetLoop(true);
  source->SetClip(clip);
  // With no group of that name the source keeps its default output.
  auto groups = Engine::AudioMixer::Main().FindMatchingGroups("Master/SoundFX");
  if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
  auto* visualizer = go->AddComponent<Korvel::Audio::AudioVisualizer>();
  visualizer->audioSource = source;
  visualizer->barTemplate = Korvel::UIManager::kVisualizerBarTemplate;
  visualizer->sensitivity = sensitivity;
  visualizer->colorGradient = Korvel::UIManager::LoadVisualizerGradient();
  // The toggle below outlives this call, so it captures a Ref and asks it for the source at each
  // press instead of holding a bare pointer.
  Engine::Ref<Engine::AudioSource> ref(source);
  // The title and the toggle follow at.x but have fixed heights, 420 and -440, just past the 380
  // that is half the box's height. They fit a visualizer placed at height 0, as both callers do.
  Label(parent,
        {.name = name + "Title", .text = name, .size = 30, .anchor = {1, 0.5f}, .at = {at.x, 420}, .box = {300, 50}});
  Button(parent, {.name = name + "Toggle",
                  .text = "Play / stop",
                  .art = "Buttons/SmallBlue",
                  .color = kBlue,
                  .onClick =
                      [ref] {
                        if (Engine::AudioSource* s = ref.get()) s->isPlaying() ? s->Stop() : s->Play();
                      },
                  .anchor = {1, 0.5f},
                  .at = {at.x, -440},
                  .box = {260, 72}});
  return source;
}

// Builds all the scene needs by itself: first the services, then the templates and the pool, then
// the camera and canvas, and last the effect layer, the buttons and the visualizers that rely on
// them.
void BuildEffectsGallery(Engine::Scene&) {
  Engine::GameObject* services = Engine::GameObject::Create("Services");
  Engine::GameObject::Create("GameData", services)->AddComponent<GameData>();
  Korvel::Audio::CreateAudioServices(services);
  Engine::GameObject::Create("MixSkinManager", services)->AddComponent<Korvel::SpineAnimation::MixSkinManager>();

  Korvel::UIManager::RegisterEffectTemplates();
  auto* pools = Engine::GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
  // A single pool is enough for the screen flights: its key is the one EffectsReadout counts, and
  // its path names the icon template.
  pools->Serializers.poolAsset = {{"ItemShowUI", ePoolName::ItemShowUI, {"Pooling/ItemShowUI"}, kPreFill}};

  Templates::BuildSceneCamera();
  Engine::GameObject* canvas = Templates::BuildSceneCanvas({})->gameObject();
  Label(
      canvas,
      {.name = "Title", .text = "Effects gallery", .size = 48, .anchor = {0.5f, 1}, .at = {0, -60}, .box = {800, 70}});
  Engine::UI::Text* readout =
      Label(canvas, {.name = "Readout", .size = 26, .anchor = {0, 0}, .at = {480, 40}, .box = {900, 40}});
  canvas->AddComponent<EffectsReadout>()->label = readout;

  AddItemEffectManager* effects = Korvel::UIManager::BuildItemEffectLayer();
  Engine::UI::RectTransform* coin = Counter(canvas, "CoinCounter", "Icons/Coin", TextType::Coin, {190, -70});
  Engine::UI::RectTransform* diamond =
      Counter(canvas, "DiamondCounter", "Icons/Diamond", TextType::Diamond, {520, -70});
  // Tells the manager where icons of each type land when a flight names no end of its own.
  effects->listPosShowItemEffect = {{ItemResourceType::Coin, coin}, {ItemResourceType::Diamond, diamond}};
  // On the effect layer, so they float over the buttons below the counters.
  Engine::GameObject* layer = effects->gameObject();
  // The spend labels share the x of their counters, 190 and 520, and sit 80 units lower.
  auto* coinLabel = Korvel::UIManager::BuildSpendLabel(layer, "CoinSpend", {0, 1}, {190, -150});
  auto* diamondLabel = Korvel::UIManager::BuildSpendLabel(layer, "DiamondSpend", {0, 1}, {520, -150});
  effects->listPosShowItemSpendEffect = {{ItemResourceType::Coin, coinLabel},
                                         {ItemResourceType::Diamond, diamondLabel}};

  Engine::UI::Image* target =
      Icon(canvas, {.name = "Target", .art = "Icons/Star", .at = {-120, -330}, .box = {90, 90}});
  // Button handlers copy this Ref and test it before each flight to the star.
  Engine::Ref<Engine::UI::RectTransform> targetRef(target->rectTransform());

  // World-space icons fly between two scene objects, through the camera (beneath the canvases).
  Engine::GameObject* worldFrom = Engine::GameObject::Create("WorldFrom");
  // From here to WorldTo the icons travel 6.5 units to the right and 7.2 up.
  worldFrom->transform().localPosition = {-2, -4, 0};
  Engine::GameObject* worldTo = Engine::GameObject::Create("WorldTo");
  worldTo->transform().localPosition = {4.5f, 3.2f, 0};

  // Shared by all the buttons; a press does nothing if the effect manager is gone.
  Engine::Ref<AddItemEffectManager> fx(effects);
  // One button of the gallery. run receives the manager and the button that was pressed, which the
  // two "here" actions use as the start of the flight.
  struct Action {
    const char* name;
    const char* text;
    std::function<void(AddItemEffectManager&, Engine::UI::Button*)> run;
  };
  // The order here decides the place on screen. The amounts often do not divide by the icon count,
  // such as 10 over 3 or 25 over 8, so the sharing out of a remainder is exercised too.
  const std::vector<Action> actions = {
      {"CoinsCurve", "+10 coins over 3 icons",
       [](AddItemEffectManager& m, auto*) { m.ShowItemsUI(ItemResourceType::Coin, 10, 3); }},
      {"CoinsBurst", "+25 coins: burst",
       [](AddItemEffectManager& m, auto*) {
         m.ShowItemsUI(ItemResourceType::Coin, 25, 8, 1, 1, 0, 0, 0.08f, 0.9f, true, {}, {}, true, true,
                       TypeEffect::Type2);
       }},
      {"DiamondsJump", "+12 diamonds: jump",
       [](AddItemEffectManager& m, auto*) {
         m.ShowItemsUI(ItemResourceType::Diamond, 12, 6, 1, 1, 0, 0, 0.12f, 0.8f, false, {}, {}, true, true,
                       TypeEffect::Type3);
       }},
      {"CoinsFromHere", "+6 coins from here",
       [](AddItemEffectManager& m, Engine::UI::Button* b) {
         m.ShowItemsUIWithStartPos(ItemResourceType::Coin, &b->transform(), 6, 6, 0.8f, 1.2f, -30, 0, 0.1f, 0.8f);
       }},
      {"DiamondsToTarget", "+8 diamonds to the star",
       [targetRef](AddItemEffectManager& m, auto*) {
         if (targetRef) m.ShowItemsUIWithEndPos(ItemResourceType::Diamond, &targetRef->transform(), 8, 4);
       }},
      {"CoinsHereToTarget", "+5 coins, here to the star",
       [targetRef](AddItemEffectManager& m, Engine::UI::Button* b) {
         if (targetRef)
           m.ShowItemsUIWithPos(ItemResourceType::Coin, &b->transform(), &targetRef->transform(), 5, 5, 1, 1, 0, 0,
                                0.1f, 0.7f, false, {}, {}, true, false, TypeEffect::Type2);
       }},
      {"WorldCoins", "World coins",
       [worldFrom, worldTo](AddItemEffectManager& m, auto*) {
         m.ShowItemsSpriteToPos(ItemResourceType::Coin, &worldFrom->transform(), &worldTo->transform(), 5, 0.6f, 1, 0,
                                180, 0.15f, 1.2f);
       }},
      {"FiveFlights", "Five 10-icon flights",
       [](AddItemEffectManager& m, auto*) {
         // Asks for 5 x 10 = 50 icons against a pre-fill of 10. i % 3 runs 0, 1, 2, 0, 1, so three
         // flight shapes overlap; the cast relies on TypeEffect having members at those values.
         for (int i = 0; i < 5; ++i)
           m.ShowItemsUI(ItemResourceType::Coin, 10, 10, 1, 1, 0, 0, 0.05f, 1.0f, false, {}, {}, true, true,
                         static_cast<TypeEffect>(i % 3));
       }},
      {"Spend", "Spend 50 coins",
       [](AddItemEffectManager&, auto*) {
         // Goes through the event, while "Earn" calls ShowSpendItemUI() directly, so both routes
         // to the spend label can be tried. The values follow the same order as that method's
         // arguments: type, text, flag.
         Korvel::EventDispatcher::PostEvent(Korvel::EventID::ShowSpendItemUI, nullptr,
                                            {ItemResourceType::Coin, std::string("-50"), true});
       }},
      {"Earn", "Earn 20 diamonds",
       [](AddItemEffectManager& m, auto*) { m.ShowSpendItemUI(ItemResourceType::Diamond, "+20", false); }},
      {"StopAll", "Stop all", [](AddItemEffectManager& m, auto*) { m.StopAll(); }},
  };
  for (size_t i = 0; i < actions.size(); ++i) {
    // Six buttons fill the left column and the rest go to the right one. Rows are 100 apart from
    // 250 down: i = 5 lands at -250 and i = 6 starts again at x 700, y 250. A thirteenth action
    // would fall below the left column's last row.
    const float x = i < 6 ? 250.0f : 700.0f;
    const float y = 250.0f - 100.0f * static_cast<float>(i < 6 ? i : i - 6);
    // The handler needs its own button, which does not exist until Button() returns. It therefore
    // captures this shared holder, filled just after the call; a new one for each pass keeps the
    // buttons apart.
    auto holder = std::make_shared<Engine::Ref<Engine::UI::Button>>();
    // Copied, because actions is a local that is gone by the time a button is pressed.
    auto run = actions[i].run;
    Engine::UI::Button* button = Button(canvas, {.name = actions[i].name,
                                                 .text = actions[i].text,
                                                 .art = "Buttons/ButtonBlue",
                                                 .color = kBlue,
                                                 .textSize = 26,
                                                 .onClick =
                                                     [fx, run, holder] {
                                                       if (fx) run(*fx, holder->get());
                                                     },
                                                 .anchor = {0, 0.5f},
                                                 .at = {x, y},
                                                 .box = {420, 84}});
    *holder = button;
  }

  // Built with no clip, since LoopStarter supplies it; the toggle then acts on that same source.
  Engine::AudioSource* loop = Visualizer(canvas, "Loop", {-620, 0}, nullptr, false, 400);
  loop->gameObject()->AddComponent<LoopStarter>()->source = loop;
  // Not set to play, so the tone is silent until its toggle is pressed and does not sound over the
  // loop.
  Visualizer(canvas, "Tone", {-220, 0}, SweepTone(), false, 50);
}

const DevChecks::CheckScene kScene{"EffectsGallery", "reward flights into counters, spend labels, the visualizer",
                                   BuildEffectsGallery, [] {
                                     // The UI is installed before the effect templates are
                                     // registered. This runs at registration, ahead of any build
                                     // of the scene; the builder registers the templates again for
                                     // itself.
                                     Engine::UI::Install();
                                     Korvel::UIManager::RegisterEffectTemplates();
                                   }};

}  // namespace
}  // namespace Thrumbo

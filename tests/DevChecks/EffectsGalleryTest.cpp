// The effects gallery as a developer runs it: "+10 coins over 3 icons" stores 10 coins (in the save file
// too) before any icon moves, the shown counter steps 3, 6, 10 as they land, and the rendered mix carries
// a CollectCoin on the sample each landing asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Audio/AudioManager.h"
#include "DevChecks/CheckScenes.h"
#include "Foundation/EventDispatcher.h"
#include "Foundation/SaveData/SaveGameData.h"
#include "GameData/GameData.h"
#include "GameData/TextData.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace {

Engine::GameObject* FindNamed(const std::string& name) {
  for (auto* t : Engine::FindObjectsOfType<Engine::UI::RectTransform>(true))
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

class EffectsGalleryTest : public TestSupport::EngineTest {
 protected:
  TestSupport::TempDataDir dataDir;
  std::filesystem::path wav = std::filesystem::path(dataDir.path()) / "mix.wav";

  void SetUp() override {
    EngineTest::SetUp();
    Korvel::EventDispatcher::ClearAllListener();
    Tween::Manager::Reset();
    Engine::Screen::Reset();
    Engine::AudioOutput::Open();
    ASSERT_TRUE(Engine::AudioOutput::RenderTo(wav));
    const auto* scene = Thrumbo::DevChecks::FindCheckScene("EffectsGallery");
    ASSERT_NE(scene, nullptr);
    scene->Register();
  }
  void TearDown() override {
    Engine::Runtime::Reset();
    Tween::Manager::Reset();
    Korvel::EventDispatcher::ClearAllListener();
    Engine::AudioOutput::Close();
    EngineTest::TearDown();
  }
};

TEST_F(EffectsGalleryTest, TenCoinsOverThreeIconsStoreAtOnceStepTheCounterAndRingOncePerLanding) {
  Engine::SceneManager::LoadScene("EffectsGallery");
  Frames(3);
  GameData* profile = GameData::Instance();
  ASSERT_NE(profile, nullptr);
  // The loop under its visualizer would cover the effects; silence it.
  auto* loop = FindNamed("Loop")->GetComponent<Engine::AudioSource>();
  ASSERT_NE(loop, nullptr);
  loop->Stop();
  Engine::UI::Text* counter = FindNamed("CoinCounter")->GetComponentInChildren<TextData>()->txtOut.get();
  ASSERT_NE(counter, nullptr);

  std::vector<std::string> shown;
  std::vector<int64_t> landedAt;  // the output sample each landing's sound was asked for
  int last = profile->CoinFake;
  Korvel::EventCallback watch([&](Engine::Component*, const Korvel::EventParams&) {
    if (profile->CoinFake == last) return;
    last = profile->CoinFake;
    landedAt.push_back(Engine::AudioOutput::ScheduleSample());
  });
  Korvel::EventDispatcher::RegisterListener(Korvel::EventID::UpdateData, watch);

  auto* button = FindNamed("CoinsCurve")->GetComponent<Engine::UI::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
  Frames(1);
  EXPECT_EQ(profile->Coin(), 10);
  int saved = 0;
  Korvel::SaveData::SaveGameData::LoadData(Korvel::SaveData::eData::Coin, saved);
  EXPECT_EQ(saved, 10) << "the save file holds it on the next frame";
  EXPECT_EQ(counter->text, "0");

  std::string previous = counter->text;
  for (int f = 0; f < 300 && landedAt.size() < 3; ++f) {
    Frames(1);
    if (counter->text != previous) shown.push_back(previous = counter->text);
  }
  Frames(2);
  if (counter->text != previous) shown.push_back(counter->text);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "6", "10"}));
  ASSERT_EQ(landedAt.size(), 3u);

  Frames(60);  // let the last sound ring out into the file
  Engine::AudioOutput::StopRender();
  auto mix = Engine::AudioClip::LoadFile(wav);
  auto* audio = Korvel::Audio::AudioManager::Instance();
  ASSERT_TRUE(mix && audio);
  auto collect = audio->GetAudioClip(Korvel::Audio::eSoundName::CollectCoin, 0);
  ASSERT_NE(collect, nullptr);
  // Over the landings the mix is the coin sound placed on each landing's sample and nothing else: once
  // the best gain is taken out, what is left is next to nothing. One sound missing, doubled or a few
  // milliseconds off leaves most of the sound over.
  auto residual = [&](const std::vector<int64_t>& starts) {
    const int64_t from = starts.front(), to = starts.back() + collect->samples();
    double mm = 0, mo = 0, oo = 0;
    std::vector<double> model(static_cast<size_t>(to - from), 0.0);
    for (int64_t s0 : starts)
      for (int64_t i = 0; i < collect->samples() && s0 - from + i < to - from; ++i)
        model[static_cast<size_t>(s0 - from + i)] += collect->data()[i * collect->channels()];
    for (int64_t k = from; k < to && k < mix->samples(); ++k) {
      const double x = mix->data()[k * mix->channels()], y = model[static_cast<size_t>(k - from)];
      mm += x * x;
      mo += x * y;
      oo += y * y;
    }
    const double g = oo > 0 ? mo / oo : 0;
    return mm > 0 ? (mm - 2 * g * mo + g * g * oo) / mm : 1.0;
  };
  EXPECT_LT(residual(landedAt), 0.02) << "a CollectCoin on each landing's sample";
  EXPECT_GT(residual({landedAt[0], landedAt[1]}), 0.2) << "two would leave the third over";
  std::vector<int64_t> late = landedAt;
  for (auto& s0 : late) s0 += 240;  // 5 ms late
  EXPECT_GT(residual(late), 0.2);
}

}  // namespace

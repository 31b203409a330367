// Mixes kept, shared and recorded: the code's round trip and its refusals, the stage memory across a quit,
// a crash and an old profile, and a recording against what the device played.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Beat/MixCode.h"
#include "Beat/MixPanel.h"
#include "Beat/MixRecorder.h"
#include "Beat/MixRender.h"
#include "Beat/StageMix.h"
#include "BeatFixture.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/UserDirs.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"

namespace BeatTest {
namespace {

using Thrumbo::MixPanel;
using Thrumbo::MixRecorder;
using Thrumbo::SlotMix;
using Thrumbo::StageMix;
namespace MixCode = Thrumbo::MixCode;

TEST(MixCodeTest, EveryThemeAndStateComesBack) {
  const StateGame themes[] = {StateGame::Nomal, StateGame::Christmas, StateGame::ChristmasHorror, StateGame::Horror};
  const SlotMix states[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (StateGame theme : themes)
    for (const SlotMix& state : states) {
      StageMix mix;
      mix.theme = theme;
      mix.slots[0] = {19, false, false};
      mix.slots[3] = state;
      mix.slots[6] = {7, true, false};
      const std::string code = MixCode::Encode(mix);
      const auto back = MixCode::Decode(code, 20);
      ASSERT_TRUE(back) << code;
      EXPECT_EQ(*back, mix) << code;
    }
  EXPECT_TRUE(MixCode::Decode("  " + MixCode::Encode(StageMix{}) + "\n", 20)) << "spaces around a pasted code";
}

TEST(MixCodeTest, MalformedCodesAreRefused) {
  StageMix mix;
  mix.slots[0] = {0, false, true};
  mix.slots[1] = {1, true, false};
  const std::string good = MixCode::Encode(mix);
  // Signs a changed body with the check letter it needs, so the refusal comes from what changed.
  auto resigned = [](const std::string& body) {
    for (char c : std::string("0123456789ABCDEFGHJKLMNPQRSTUVWX")) {
      const std::string code = body + "-" + c;
      std::string why;
      if (MixCode::Decode(code, 26, &why) || why != "the check letter is wrong") return code;
    }
    return body;
  };
  const std::string body = good.substr(0, good.size() - 2);
  struct Case {
    std::string code;
    const char* why;
  };
  const Case cases[] = {
      {"", "not the length of a mix code"},
      {good.substr(1), "not the length of a mix code"},
      {"XB1" + good.substr(3), "not a mix code"},
      {good.substr(0, good.size() - 1) + (good.back() == '0' ? '1' : '0'), "the check letter is wrong"},
      {resigned("TB1Q" + body.substr(4)), "unknown theme"},
      {resigned(body.substr(0, 5) + "as" + body.substr(7)), "unknown character"},
      {resigned(body.substr(0, 5) + "Zp" + body.substr(7)), "no such character"},
      {resigned(body.substr(0, 7) + "Ap" + body.substr(9)), "a character on two slots"},
      {resigned(body.substr(0, 7) + "Bs" + body.substr(9)), "two solos"},
      {resigned(body.substr(0, 5) + "Aq" + body.substr(7)), "unknown slot state"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(MixCode::Decode(c.code, 20, &why)) << c.code;
    EXPECT_EQ(why, c.why) << c.code;
  }
}

class MixShareTest : public BeatStageTest {
 protected:
  MixPanel* Panel() const { return Engine::FindObjectOfType<MixPanel>(); }
  // The process ends without a step of its own: objects go, the files stay as they are.
  void Leave() {
    Engine::Runtime::Reset();
    menu = nullptr;
    manager = nullptr;
  }
  void MakeMix() {
    Place(0, 0);
    Place(2, 5);
    Place(4, 8);  // characters free to place: none waits for a rewarded ad
    Frame();
    Slot(2)->soundBtn->onClick.Invoke();
    Slot(4)->headphoneBtn->onClick.Invoke();
    Frame();
  }
};

// The mix controls are part of the top bar: the stage's how-to-play panel covers them like the rest.
// Escape closes the panel and the record choice.
TEST_F(MixShareTest, TheTutorialPanelCoversTheMixControlsAndEscapeClosesIt) {
  OpenStage();
  MixPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  menu->TutorialBtnClick();
  Frame();
  ASSERT_TRUE(menu->objTutorial->activeInHierarchy());
  for (Engine::UI::Button* button : {panel->recordBtn.get(), panel->shareBtn.get(), panel->pasteBtn.get()}) {
    Engine::Vec2 c[4];
    button->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
    const auto hits = Engine::UI::EventSystem::current().RaycastAll((c[0] + c[2]) * 0.5f);
    ASSERT_FALSE(hits.empty());
    bool onPanel = false;
    for (Engine::GameObject* o = hits.front().gameObject; o; o = o->parent()) onPanel |= o == menu->objTutorial.get();
    EXPECT_TRUE(onPanel) << button->gameObject()->name() << " is above the tutorial";
  }

  // Escape closes the panel, and then the record choice, as the back key does on a phone.
  const auto escape = [this] {
    Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
    Frame();
    Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
    Frame();
  };
  escape();
  EXPECT_FALSE(menu->objTutorial->activeInHierarchy());
  Place(0, 0);
  Frame();
  panel->recordBtn->onClick.Invoke();
  Frame();
  ASSERT_TRUE(panel->recordChoiceObj->activeInHierarchy());
  escape();
  EXPECT_FALSE(panel->recordChoiceObj->activeInHierarchy());
}

TEST_F(MixShareTest, TheStageComesBackAfterAQuitACrashAndNotFromAnOldProfile) {
  // Quit mid-bar: the mix is offered back and rebuilt as it was.
  OpenStage(StateGame::Christmas);
  MakeMix();
  const StageMix made = Thrumbo::Capture(*menu);
  Run(3.1);
  Leave();
  OpenStage(StateGame::Christmas);
  ASSERT_TRUE(Panel()->asking());
  EXPECT_TRUE(Thrumbo::Capture(*menu).Empty()) << "nothing changes before the answer";
  Panel()->Continue(true);
  Frame();
  EXPECT_EQ(Thrumbo::Capture(*menu), made);
  EXPECT_TRUE(Sounding(Slot(4))) << "the solo plays";
  EXPECT_FALSE(Sounding(Slot(0))) << "the others are muted under it";

  // Another theme keeps its own (none here).
  Leave();
  OpenStage(StateGame::Horror);
  EXPECT_FALSE(Panel()->asking());

  // A crash between two saves: the disk holds the first change, and that is what comes back.
  Leave();
  OpenStage(StateGame::Christmas);
  Panel()->Continue(false);
  Place(1, 3);
  Frame();
  const std::string afterFirst = Stored("BeatStageMix");
  Place(5, 4);
  Frame();
  ASSERT_NE(Stored("BeatStageMix"), afterFirst) << "the second change was written at once too";
  Leave();
  { std::ofstream(FileOf("BeatStageMix"), std::ios::binary | std::ios::trunc) << Xor(afterFirst); }
  OpenStage(StateGame::Christmas);
  ASSERT_TRUE(Panel()->asking());
  Panel()->Continue(true);
  Frame();
  StageMix first;
  first.theme = StateGame::Christmas;
  first.slots[1] = {3, false, false};
  EXPECT_EQ(Thrumbo::Capture(*menu), first);

  // A profile from before the key: it loads as before and nothing is offered.
  Leave();
  std::filesystem::remove(FileOf("BeatStageMix"));
  OpenStage(StateGame::Christmas);
  EXPECT_FALSE(Panel()->asking());
  EXPECT_TRUE(Thrumbo::Capture(*menu).Empty());
  EXPECT_TRUE(HasFile("BeatStageMix")) << "written with its default";
}

TEST_F(MixShareTest, ACopiedCodeRebuildsTheMixAndABadOneChangesNothing) {
  OpenStage();
  MakeMix();
  const StageMix made = Thrumbo::Capture(*menu);
  Panel()->Share();
  const std::string code = Engine::Clipboard::Text();
  EXPECT_EQ(code, MixCode::Encode(made));

  Leave();
  std::filesystem::remove(FileOf("BeatStageMix"));  // a fresh player
  OpenStage();
  Place(6, 11);
  Frame();
  const StageMix before = Thrumbo::Capture(*menu);
  // A character still behind its rewarded ad is not unlocked by a code.
  int locked = -1;
  for (int i = 0; i < menu->listSelectBeatItemControl.Count() && locked < 0; ++i)
    if (!Item(i)->ItemUnlocked && Item(i)->ItemRewardAd) locked = i;
  ASSERT_GE(locked, 0) << "the shipped stage has characters behind ads";
  StageMix withLocked;
  withLocked.slots[0] = {locked, false, false};
  for (const std::string& bad :
       {std::string("hello"), code.substr(0, code.size() - 1) + "?",
        MixCode::Encode(StageMix{StateGame::Horror, made.slots}), MixCode::Encode(withLocked)}) {
    Engine::Clipboard::SetText(bad);
    EXPECT_FALSE(Panel()->Paste()) << bad;
    EXPECT_EQ(Thrumbo::Capture(*menu), before) << bad;
  }
  Engine::Clipboard::SetText(code);
  ASSERT_TRUE(Panel()->Paste());
  Frame();
  EXPECT_EQ(Thrumbo::Capture(*menu), made);
}

TEST(MixFileTest, NamesKeepOnlySafeCharacters) {
  Engine::DateTime when;
  when.year = 2027, when.month = 1, when.day = 3, when.hour = 9, when.minute = 5;
  struct Case {
    std::vector<std::string> names;
    std::string stem;
  };
  const Case cases[] = {
      {{}, "thrumbo-mix-2027-01-03-0905"},
      {{"Bongo", "Tock"}, "thrumbo-mix-2027-01-03-0905-Bongo-Tock"},
      {{"../../etc/passwd", "a b\\c", "", "Dé;rm -rf"}, "thrumbo-mix-2027-01-03-0905-etcpasswd-abc-Drmrf"},
      {{std::string(200, 'x'), "Kiko"}, "thrumbo-mix-2027-01-03-0905-Kiko"},
  };
  for (const Case& c : cases) EXPECT_EQ(Thrumbo::MixRender::FileStem(when, c.names), c.stem);
}

// A float WAV's samples (the chunks walked; libsndfile adds its own).
std::vector<float> ReadFloatWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<float> out;
  for (size_t pos = 12; pos + 8 <= bytes.size();) {
    uint32_t size = 0;
    std::memcpy(&size, &bytes[pos + 4], 4);
    if (std::memcmp(&bytes[pos], "data", 4) == 0) {
      out.resize(std::min<size_t>(size, bytes.size() - pos - 8) / 4);
      std::memcpy(out.data(), &bytes[pos + 8], out.size() * 4);
      return out;
    }
    pos += 8 + size + (size & 1);
  }
  return out;
}

TEST_F(MixShareTest, ARecordingIsWhatTheDevicePlayedAndItsEndRunsIntoItsStart) {
  // No music folder to be had: the recording goes into the data folder (a test's own).
  Engine::UserDirs::SetProgram("thrumbo-test-no-such-tool");
  const std::string live = dataDir.File("live.wav");
  ASSERT_TRUE(Engine::AudioOutput::RenderTo(live));
  OpenStage(StateGame::Horror);
  MakeMix();
  Slot(4)->headphoneBtn->onClick.Invoke();  // solo off again: all three heard
  Slot(2)->soundBtn->onClick.Invoke();      // and one muted
  Run(1.3);
  auto* recorder = Engine::FindObjectOfType<MixRecorder>();
  ASSERT_NE(recorder, nullptr);
  constexpr int kBars = 4;
  recorder->Record(kBars);
  const int64_t bar = Engine::Audio::SecondsToFrames(manager->BarSeconds());
  // The bars render on a worker: frames go on (a little real time each once it has started, since a loaded
  // machine may take a while) until it has written the file.
  for (int i = 0; i < 30000 && (recorder->busy() || recorder->lastStart() < 0); ++i) {
    Frame();
    if (recorder->lastStart() >= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(recorder->busy()) << "the recording was still being written";
  ASSERT_GE(recorder->lastStart(), 0);
  const int64_t start = recorder->lastStart();
  // The device plays the recorded bars and one more.
  while (Engine::AudioOutput::Mixer().RenderedFrames() < start + (kBars + 1) * bar + 4800) Run(0.5);
  Engine::AudioOutput::StopRender();

  const std::vector<float> recorded = ReadFloatWav(recorder->lastFile().string());
  const std::vector<float> played = ReadFloatWav(live);
  ASSERT_EQ(static_cast<int64_t>(recorded.size()), 2 * kBars * bar) << "a whole number of bars";
  ASSERT_GE(static_cast<int64_t>(played.size()), 2 * (start + (kBars + 1) * bar));
  int64_t differing = 0, silent = 0;
  for (int64_t i = 0; i < 2 * kBars * bar; ++i) {
    differing += recorded[i] != played[2 * start + i];
    silent += recorded[i] == 0;
  }
  EXPECT_EQ(differing, 0) << "sample for sample the bars the device played";
  EXPECT_LT(silent, kBars * bar) << "the loops are in it";
  // The bar after the recording is its first bar again: played on, the file would not show its seam.
  int64_t wrap = 0;
  for (int64_t i = 0; i < 2 * bar; ++i) wrap += recorded[i] != played[2 * (start + kBars * bar) + i];
  EXPECT_EQ(wrap, 0);
  EXPECT_EQ(recorder->lastFile().parent_path(), std::filesystem::path(dataDir.path()));
  // The FLAC copy holds the same bars, to its 24 bits.
  std::filesystem::path flac = recorder->lastFile();
  auto lossless = Engine::AudioClip::LoadFile(flac.replace_extension(".flac"));
  ASSERT_NE(lossless, nullptr);
  ASSERT_EQ(lossless->samples(), kBars * bar);
  ASSERT_EQ(lossless->channels(), 2);
  float worst = 0;
  for (int64_t i = 0; i < 2 * kBars * bar; ++i) worst = std::max(worst, std::abs(lossless->data()[i] - recorded[i]));
  EXPECT_LT(worst, 1.0f / (1 << 22));
}

}  // namespace
}  // namespace BeatTest

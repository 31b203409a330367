// The bar clock as the stage plays it: the first character starts at once, later ones wait for the bar and
// then everybody restarts together on the bar's sample; the last one leaving stops the clock.
#include <gtest/gtest.h>

#include <random>

#include "BeatFixture.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/BarGrid.h"

namespace BeatTest {
namespace {

using Engine::Audio::SecondsToFrames;

class BarClockTest : public BeatStageTest {};

TEST_F(BarClockTest, TheFirstDropStartsAtOnceWithAFullBarOfProgress) {
  OpenStage();
  Place(0, 0);
  EXPECT_TRUE(manager->isRestartBeatFrameCountdown);
  EXPECT_EQ(manager->BarsPosted(), 1) << "the first bar is posted inside the placement";
  EXPECT_EQ(Slot(0)->currentState, CharacterBeatUIController::CharacterBeatState::Playing);
  EXPECT_TRUE(Slot(0)->audioObjectController->IsPlaying());
  EXPECT_FLOAT_EQ(menu->enduraceReplayImg->fillAmount(), 1.0f);
  Run(4.8);
  EXPECT_NEAR(menu->enduraceReplayImg->fillAmount(), 0.5f, 0.01f) << "it drains over the 9.6 s bar";
  EXPECT_EQ(Engine::BarGrid::BarFrames(), SecondsToFrames(9.6));
}

TEST_F(BarClockTest, ASecondDropThreeSecondsInWaitsForTheBarThenBothRestartOnOneSample) {
  OpenStage();
  Place(0, 0);
  Frame();
  const int64_t first = LastPlay(Slot(0));
  Run(3);
  Place(1, 1);
  EXPECT_FALSE(Slot(1)->audioObjectController->IsPlaying()) << "silent until the bar";
  EXPECT_EQ(manager->BarsPosted(), 1);
  Run(6.5);
  EXPECT_FALSE(Slot(1)->audioObjectController->IsPlaying());
  Run(0.2);
  EXPECT_EQ(manager->BarsPosted(), 2);
  EXPECT_TRUE(Slot(1)->audioObjectController->IsPlaying());
  EXPECT_EQ(LastPlay(Slot(1)), LastPlay(Slot(0)));
  EXPECT_EQ(LastPlay(Slot(0)) - first, SecondsToFrames(9.6)) << "on the grid, to the sample";
}

TEST_F(BarClockTest, TheLastToLeaveStopsTheClockAndEmptiesTheBarAndTheNextStartsAtOnce) {
  OpenStage();
  Place(2, 3);
  Run(2);
  Slot(2)->XBtnClick();
  EXPECT_FALSE(manager->isRestartBeatFrameCountdown);
  EXPECT_EQ(manager->currentCharacterBeatCount, 0);
  EXPECT_FLOAT_EQ(menu->enduraceReplayImg->fillAmount(), 0.0f) << "a silent stage shows an empty bar";
  EXPECT_FALSE(Slot(2)->audioObjectController->IsPlaying());
  EXPECT_FALSE(Engine::BarGrid::IsRunning());
  Run(1);
  EXPECT_FLOAT_EQ(menu->enduraceReplayImg->fillAmount(), 0.0f);
  Place(4, 5);
  EXPECT_EQ(manager->BarsPosted(), 2);
  EXPECT_TRUE(Slot(4)->audioObjectController->IsPlaying());
  EXPECT_FLOAT_EQ(menu->enduraceReplayImg->fillAmount(), 1.0f);
}

TEST_F(BarClockTest, RemoveAllBeatEmptiesEverySlotAndStopsTheClock) {
  OpenStage();
  for (int i = 0; i < 3; ++i) Place(i, i);
  Run(1);
  menu->ReplayBeatBtnClick();
  EXPECT_EQ(manager->currentCharacterBeatCount, 0);
  EXPECT_FALSE(manager->isRestartBeatFrameCountdown);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Slot(i)->HaveBeat()) << i;
    EXPECT_FALSE(Item(i)->IsSelected) << "back in the picker " << i;
    EXPECT_FALSE(Slot(i)->audioObjectController->IsPlaying()) << i;
  }
  manager->RemoveCharacterBeat();
  EXPECT_EQ(manager->currentCharacterBeatCount, 0) << "never below 0";
}

TEST_F(BarClockTest, AFullStageIsFullUntilAnyoneLeavesAndEachFillingIsCounted) {
  OpenStage();
  for (int i = 0; i < Thrumbo::kStageSlots; ++i) {
    EXPECT_FALSE(menu->IsFullCharacterBeat()) << i;
    Place(i, i);
  }
  EXPECT_TRUE(menu->IsFullCharacterBeat());
  EXPECT_EQ(manager->countFullBeatCharacter, 1);
  Slot(3)->XBtnClick();
  EXPECT_FALSE(menu->IsFullCharacterBeat());
  Place(3, 10);
  EXPECT_EQ(manager->countFullBeatCharacter, 2);
}

struct GridCase {
  const char* name;
  StateGame theme;
  double bar;
  double jitter;  // frames vary by up to ± this share of 1/60 s
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class BarGridTest : public BeatStageTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(BarGridTest, TwentyBarsLieOnTheGridUnderJitteredFrames) {
  const GridCase& c = GetParam();
  OpenStage(c.theme);
  ASSERT_FLOAT_EQ(manager->BarSeconds(), static_cast<float>(c.bar));
  // The grid alone: no automatic interstitial (its panel would stop game time) in these 20 bars.
  GameData::Instance()->SetRemoveAds(true);
  manager->CheckWaitTimeAutoShowInter();
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> spread(1 - c.jitter, 1 + c.jitter);
  Place(0, 0);
  Place(1, 1);
  std::vector<int64_t> bars;
  const int64_t barFrames = SecondsToFrames(c.bar);
  for (int step = 0; manager->BarsPosted() <= 20 && step < 20 * 9.6 * 30 * 2; ++step) {
    const int posted = manager->BarsPosted();
    Engine::Runtime::Step(spread(rng) / 30.0);
    if (manager->BarsPosted() != posted || bars.empty()) bars.push_back(LastPlay(Slot(0)));
    if (manager->BarsPosted() == 11 && Slot(2)->HaveBeat() == false) Place(2, 2);  // joins at bar 12
  }
  ASSERT_GE(bars.size(), 21u);
  for (size_t n = 0; n < bars.size(); ++n)
    EXPECT_EQ(bars[n] - bars[0], static_cast<int64_t>(n) * barFrames) << "bar " << n;
  EXPECT_EQ(LastPlay(Slot(2)), LastPlay(Slot(0))) << "a newcomer starts exactly on a bar sample";
  EXPECT_EQ(LastPlay(Slot(1)), LastPlay(Slot(0)));
}

INSTANTIATE_TEST_SUITE_P(Bars, BarGridTest,
                         ::testing::Values(GridCase{"normal_steady", StateGame::Nomal, 9.6, 0},
                                           GridCase{"normal_jittered", StateGame::Christmas, 9.6, 0.6},
                                           GridCase{"horror_steady", StateGame::Horror, 6.857, 0},
                                           GridCase{"horror_jittered", StateGame::ChristmasHorror, 6.857, 0.6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BeatTest

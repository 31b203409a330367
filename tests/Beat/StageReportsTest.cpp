// What the stage reports, read from the analytics log as a developer would: the play and its mode, the
// unlock, and every button, each with the running mode.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Analytics/TrackingManagerCustom.h"
#include "BeatFixture.h"
#include "Support/AnalyticsLines.h"

namespace BeatTest {
namespace {

class StageReportsTest : public BeatStageTest {
 protected:
  // The parameters of every Firebase event of that name, in order.
  std::vector<nlohmann::ordered_json> Events(const std::string& name) const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& line : TestSupport::AnalyticsLines(dataDir.path()))
      if (line.value("vendor", "") == "firebase" && line.value("call", "") == "LogEvent" &&
          line.value("name", "") == name)
        out.push_back(line["params"]);
    return out;
  }
  // The "game_screen" reports of one button.
  std::vector<nlohmann::ordered_json> Presses(const std::string& button) const {
    std::vector<nlohmann::ordered_json> out;
    for (auto& params : Events("game_screen"))
      if (params.value("button", "") == button) out.push_back(params);
    return out;
  }
};

struct ModeCase {
  StateGame theme;
  const char* mode;
  const char* settingButton;
  const char* stage;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode; }

class StageReportsModeTest : public StageReportsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StageReportsModeTest, ThePlayTheUnlockAndTheButtonsAreReportedWithTheMode) {
  const ModeCase& c = GetParam();
  OpenStage(c.theme);
  ASSERT_TRUE(FramesUntilRemoteData());
  Run(0.5);

  // The play: counted in the profile (stored), then reported as the mode's play; the stage keeps no level
  // statistics, so no level event goes out.
  EXPECT_EQ(GameData::Instance()->GetGameModePlayInfoData(manager->gameMode).timesPlay, 1);
  EXPECT_NE(Stored("DictGameModePlayInfoData").find(R"("timesPlay":1)"), std::string::npos);
  auto plays = Events("select_mode");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0]["play_mode"], c.mode);
  EXPECT_EQ(plays[0]["times"], 1);
  EXPECT_TRUE(Events(std::string("game_start_") + c.mode).empty());
  EXPECT_EQ(GameData::Instance()->GetLevelPlayInfoData(manager->currentLevel).playCount, 0);

  // An unlock by rewarded ad: the press, then the unlock with the character.
  SelectBeatItemUIController* locked = nullptr;
  for (const auto& [index, item] : menu->listSelectBeatItemControl)
    if (!locked && item->ItemRewardAd) locked = item.get();
  ASSERT_NE(locked, nullptr);
  SelectBeatItemUIController::RewardedAd = [](std::function<void(bool)> onClosed, auto) { onClosed(true); };
  locked->MainBtnClick();
  auto unlocks = Events("unlock_beat");
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0]["play_mode"], c.mode);
  EXPECT_EQ(unlocks[0]["id"], locked->Index);
  ASSERT_EQ(Presses("BtnSelectBeatAd").size(), 1u);
  EXPECT_EQ(Presses("BtnSelectBeatAd")[0]["play_mode"], c.mode) << "the running manager's mode";

  menu->SettingBtnClick();
  Run(0.2);
  auto settings = Presses(c.settingButton);
  ASSERT_EQ(settings.size(), 1u);
  EXPECT_EQ(settings[0]["screen_open"], "PopupSetting");
  EXPECT_EQ(TrackingManagerCustom::GetLocation(), TrackingManagerCustom::ScreenName::PopupSetting);

  menu->ReplayBeatBtnClick();
  EXPECT_EQ(Presses("BtnReplayBeat").size(), 1u);

  menu->BackHomeBtnClick();
  auto home = Presses("BtnBackHome");
  ASSERT_EQ(home.size(), 1u);
  EXPECT_EQ(home[0]["screen_open"], "MenuHome");
  EXPECT_EQ(home[0]["screen_close"], c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, StageReportsModeTest,
    ::testing::Values(ModeCase{StateGame::Nomal, "beat_normal", "BtnSettingBeatNormal", "MenuBeatNormal"},
                      ModeCase{StateGame::Horror, "beat_horror", "BtnSettingBeatHorror", "MenuBeatHorror"}),
    [](const auto& info) { return std::string(info.param.mode); });

TEST_F(StageReportsTest, TheRunningModeIsTheStagesWhileItLivesAndNoneAfter) {
  OpenStage(StateGame::Horror);
  ASSERT_TRUE(TrackingManagerCustom::RunningGameMode);
  EXPECT_EQ(TrackingManagerCustom::RunningGameMode(), GameModeName::beat_horror);
  Engine::Destroy(manager->gameObject());
  Frame();
  EXPECT_FALSE(TrackingManagerCustom::RunningGameMode &&
               TrackingManagerCustom::RunningGameMode() != GameModeName::none);
}

// A first start straight into the stage builds the picker before the remote lists are in: the characters
// they make free lose their lock as soon as they come, not at the next entry.
TEST_F(StageReportsTest, AFreeCharacterLosesItsLockOnceTheRemoteListsArrive) {
  Serve(R"({"ItemBeatCharacterConfig": {"listItemBeatCharacter": [{"Id": 4, "RewardAdCount": 0}]}})");
  Vendors::Firebase::Testing::SetFetchOutcome(Vendors::Firebase::Testing::FetchOutcome::Hold);
  OpenStage();
  ASSERT_FALSE(RemoteDataArrived());
  EXPECT_FALSE(Item(4)->ItemUnlocked);
  EXPECT_TRUE(Item(4)->lockObj->activeSelf());
  Vendors::Firebase::Testing::ReleaseHeldFetches();
  ASSERT_TRUE(FramesUntilRemoteData());
  Frame();
  EXPECT_TRUE(Item(4)->ItemUnlocked);
  EXPECT_FALSE(Item(4)->lockObj->activeSelf());
  EXPECT_FALSE(Item(4)->iconAdObj->activeSelf());
}

}  // namespace
}  // namespace BeatTest

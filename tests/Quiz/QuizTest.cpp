// The quiz core through both modes: cycles, the question timeline, taps, time-outs, helpers, result popups
// and the counts they report and store.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Ads/API.h"
#include "Ads/AdsFake.h"
#include "Audio/AudioManager.h"
#include "Audio/AudioObjectController.h"
#include "Canvas/PopupAnimatorController.h"
#include "Foundation/Random.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Quiz/QuizModePopups.h"
#include "QuizFixture.h"
#include "Support/AnalyticsLines.h"

namespace QuizTest {
namespace {

using GuessVoice::GuessVoiceGameManager;

// ---- cycles, without a scene ----

std::shared_ptr<const GuessEmoji::GuessEmojiQuestionData> EmojiKeys(int count) {
  // Ids run from 0 to count - 1 with empty entries, because building a cycle is tested on the keys
  // alone.
  auto table = std::make_shared<GuessEmoji::GuessEmojiQuestionData>();
  for (int k = 0; k < count; ++k) table->ListGuessEmojiQuestionInfo.Add(k, {});
  return table;
}

// Drives `GetListIdQuestion` directly on a manager that has a table but no scene or menu, so
// nothing here may depend on the question timeline.
class CycleTest : public TestSupport::EngineTest {
 protected:
  GuessVoiceGameManager* Manager(int keys) {
    auto* m = Engine::GameObject::Create("Quiz")->AddComponent<GuessVoiceGameManager>();
    m->emojiTable = EmojiKeys(keys);
    return m;
  }
};

// With 20 keys and 8 per cycle, the second cycle draws from the 12 ids outside the first. The
// third draws from the 12 outside the second: the first cycle's 8 and 4 not used yet. So at least
// 4 ids of the third cycle come from the first, and only the directly preceding cycle can be
// excluded.
TEST_F(CycleTest, EachCycleAvoidsThePreviousOneAndHoldsDistinctIds) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    // Seeding before the manager is made lets a failure be repeated from the seed printed in its
    // message.
    Korvel::Random::InitState(seed);
    GuessVoiceGameManager* m = Manager(20);
    std::vector<int> previous;
    bool thirdReusesFirst = false;
    std::vector<int> first;
    for (int cycle = 0; cycle < 3; ++cycle) {
      m->GetListIdQuestion();
      // This is a reference to the manager's own list, which the next `GetListIdQuestion` refills.
      // `first` and `previous` therefore have to be copies, or the comparison would be of the list
      // with itself.
      const auto& ids = m->listIdQuestionCurrent;
      ASSERT_EQ(ids.size(), 8u);
      EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 8u) << "seed " << seed;
      for (int id : ids) {
        EXPECT_TRUE(std::find(previous.begin(), previous.end(), id) == previous.end())
            << "seed " << seed << ": cycle " << cycle << " repeats " << id;
        if (cycle == 2 && std::find(first.begin(), first.end(), id) != first.end()) thirdReusesFirst = true;
      }
      if (cycle == 0) first = ids;
      previous = ids;
      EXPECT_TRUE(m->listIdAnswered.empty());
      EXPECT_LE(m->listIdQuestionLast.size(), 8u);
    }
    (void)thirdReusesFirst;  // allowed, not required
    // Each seed builds its own manager, so the engine is reset between seeds; `m` must not be used
    // after this.
    Engine::Runtime::ResetAll();
  }
}

// Of 10 keys the first cycle takes 8, which leaves 2 for the second: the rule against repeating
// the last cycle wins over the cycle length of 8.
TEST_F(CycleTest, ATableTooSmallForTwoFullCyclesGivesShorterCyclesNeverReadingPastIt) {
  GuessVoiceGameManager* m = Manager(10);
  m->GetListIdQuestion();
  EXPECT_EQ(m->listIdQuestionCurrent.size(), 8u);
  m->GetListIdQuestion();
  EXPECT_EQ(m->listIdQuestionCurrent.size(), 2u) << "only two ids are outside the last cycle";
  // Losing the table must empty the list rather than keep the old cycle, and `CurrentId` then
  // answers -1, the value `Open` in the fixture treats as "no question yet".
  m->emojiTable = nullptr;
  m->GetListIdQuestion();
  EXPECT_TRUE(m->listIdQuestionCurrent.empty());
  EXPECT_EQ(m->CurrentId(), -1);
}

// The pairs fit wrong / 2 + 1 in whole numbers, capped at the number of wrong cards: 7 gives 3 + 1
// = 4, 2 gives 1 + 1 = 2, and 0 would give 1 but is capped to 0.
TEST(FiftyFiftyTest, CrossesMoreThanHalfOfTheWrongCardsAndNeverMoreThanThereAre) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {6, 4}, {7, 4}};
  for (auto [wrong, crossed] : cases) EXPECT_EQ(Quiz::QuizGameMenu::FiftyFiftyCount(wrong), crossed) << wrong;
}

// ---- the voice quiz in its scene ----

class VoiceQuizTest : public QuizSceneTest {
 protected:
  // The base set-up has to come first, since `Open` loads the scene into the fresh engine it
  // prepares.
  void SetUp() override {
    QuizSceneTest::SetUp();
    Open("GamePlayGuessVoice");
  }
  // The length depends on which character was drawn, so timings are computed from it instead of
  // being fixed. It needs a current question whose id is in the voice table, as the entry is
  // dereferenced unchecked.
  float SoundSeconds() const {
    auto* voice = GuessVoiceGameManager::Instance();
    return voice->SoundLength(voice->voiceTable->GetQuestionInfo(voice->CurrentId())->SoundName);
  }
};

TEST_F(VoiceQuizTest, TheScreenStandsUprightWhileTheQuizLives) {
  EXPECT_EQ(Engine::Screen::width(), 720);
  EXPECT_EQ(Engine::Screen::height(), 1280);
}

TEST_F(VoiceQuizTest, TheSoundFollowsTheCountInAndTheClockRunsTenSecondsThenTheLosePopupComesThreeSecondsLater) {
  auto* voice = GuessVoiceGameManager::Instance();
  auto* voiceMenu = voice->VoiceMenu();
  const float sound = SoundSeconds();
  // A missing clip has length 0 and would still satisfy the timing formula below, so this makes
  // sure a real sound is being timed.
  ASSERT_GT(sound, 9.0f) << "the character's loop";
  // The sound starts right after "GO!", 5.4 s in, on the menu's own source.
  Run(5.3);
  EXPECT_FALSE(voiceMenu->audioObjectController->IsPlaying());
  EXPECT_TRUE(menu->threeTwoOneObj->activeSelf());
  Run(0.2);
  EXPECT_TRUE(voiceMenu->audioObjectController->IsPlaying());
  EXPECT_TRUE(voiceMenu->audioBgObj->activeSelf());
  EXPECT_FALSE(menu->threeTwoOneObj->activeSelf());
  EXPECT_EQ(voiceMenu->audioObjectController->AudioSource()->clip(),
            Korvel::Audio::AudioManager::Instance()->GetAudioClip(
                voice->voiceTable->GetQuestionInfo(voice->CurrentId())->SoundName, 0));

  // The wait also ends, without failing, after its default limit of 30 s, so the time check that
  // follows is what catches a phase that never opens.
  FramesUntilAnswerPhase();
  // The phase opens one second and one frame after the sound ends. The tolerance is one and a half
  // frames, which absorbs the few frames `Open` has used.
  EXPECT_NEAR(Engine::Time::time(), 5.4 + sound + 1 + 1.0 / 60, 1.5 / 60);
  int frames = 0;
  // The cap of 2000 frames only keeps a stopped clock from hanging the test; the expected count is
  // 10 * 60 = 600.
  while (!manager->IsAnswered && frames < 2000) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 600) << "exactly 10 s at 60 frames a second";
  EXPECT_EQ(manager->gameplayStatus, GameManager::GamePlayState::lose);
  // The two runs bracket the delay: 2.9 s is just short of 3 s, and 0.2 s more reaches 3.1 s.
  Run(2.9);
  EXPECT_FALSE(Showing(eUIName::GuessVoiceLosePopup));
  Run(0.2);
  EXPECT_TRUE(Showing(eUIName::GuessVoiceLosePopup));
  EXPECT_EQ(manager->CurrentCountShowInterEndGame, 1);
}

TEST_F(VoiceQuizTest, TapsBeforeTheAnswerPhaseDoNothing) {
  for (double at : {0.5, 3.0, 8.0}) {  // before the shuffle, in the count-in, while the sound plays
    // The listed times are absolute, so each pass runs only the difference: from 0.5 to 3.0 is 2.5
    // s, or 150 frames.
    Run(at - Engine::Time::time());
    // Calling the handler directly goes round the button's `interactable` flag, so the handler
    // itself must refuse early taps. The cards are looked up again on every pass because the
    // shuffle comes in between.
    RightCard()->MainBtnClick();
    WrongCard()->MainBtnClick();
    EXPECT_FALSE(manager->IsAnswered) << at;
    EXPECT_FALSE(RightCard()->checkIconObj->activeSelf()) << at;
  }
  EXPECT_FALSE(Card(0)->mainBtn->interactable);
}

TEST_F(VoiceQuizTest, AFoundCardIgnoresTapsAndACardCrossedOutByFiftyFiftyStillLoses) {
  FramesUntilAnswerPhase();
  Quiz::AnswerSlotController* right = RightCard();
  // The id is kept because the next question may deal characters to other cards; the found card is
  // then searched by id, not by its old pointer.
  const int found = right->IdAnswer;
  right->MainBtnClick();
  EXPECT_TRUE(Showing(eUIName::GuessVoiceCorrectPopup));
  EXPECT_EQ(right->checkIconImg->sprite, right->checkIconSprite);
  manager->NextQuestion(true);  // as the popup does once closed
  FramesUntilAnswerPhase();
  Quiz::AnswerSlotController* foundCard = nullptr;
  for (auto& card : menu->listAnswerSlotController)
    if (card->IdAnswer == found) foundCard = card.get();
  ASSERT_NE(foundCard, nullptr);
  EXPECT_TRUE(foundCard->checkIconObj->activeSelf()) << "crossed out for the cycle";
  foundCard->MainBtnClick();
  EXPECT_FALSE(manager->IsAnswered);

  // Fifty-fifty with a rewarded answer (what the ad gives back, without the panel).
  for (auto& card : menu->listAnswerSlotController)
    if (!card->IsCorrectAnswer() && !card->IsAnswered()) {
      // The wrong icon is only a mark and does not make `IsAnswered` true. The card must be one
      // not found earlier in the cycle, since such a card ignores taps and no loss would follow.
      card->EnableWrongIcon();
      card->MainBtnClick();
      break;
    }
  EXPECT_TRUE(manager->IsAnswered);
  EXPECT_EQ(manager->gameplayStatus, GameManager::GamePlayState::lose);
}

TEST_F(VoiceQuizTest, ATimeOutAndATapInTheSameFrameGiveOneOutcome) {
  FramesUntilAnswerPhase();
  // This runs 598 of the 600 frames of the answer phase, and the two `Frame` calls after the tap
  // carry it to the 600th, where an unanswered question would be lost. A count of 1 at the end
  // shows that a single result was recorded.
  Run(10 - 2.0 / 60);
  ASSERT_FALSE(manager->IsAnswered);
  RightCard()->MainBtnClick();  // the tap comes first, the clock would run out in this frame
  Frame();
  Frame();
  EXPECT_TRUE(Showing(eUIName::GuessVoiceCorrectPopup));
  EXPECT_NE(manager->gameplayStatus, GameManager::GamePlayState::lose);
  EXPECT_EQ(manager->CurrentCountShowInterEndGame, 1);
}

TEST_F(VoiceQuizTest, AFailedHelperAdResumesTheClockWithTheTimeUsedKept) {
  FramesUntilAnswerPhase();
  Run(4);
  // Without an ad facade every rewarded request answers false at once.
  Engine::Destroy(Engine::FindObjectOfType<API>()->gameObject());
  Frame();
  // Read after the extra frame, in which the clock still ran. No game time passes during the
  // click, so the pause and resume inside it must give back exactly this value, not a fresh 10 s.
  const double left = manager->RemainingTime();
  menu->HintBtnClick();
  EXPECT_FALSE(manager->pauseAnswer);
  EXPECT_DOUBLE_EQ(manager->RemainingTime(), left);
  // A refused hint must leave every card in place, as hiding any is the reward.
  for (auto& card : menu->listAnswerSlotController) EXPECT_TRUE(card->gameObject()->activeSelf());
  Run(1);
  EXPECT_NEAR(manager->RemainingTime(), left - 1, 1e-6);
}

// Resuming after the question is answered is not relied on to clear the pause; starting the
// question again has to do it. Otherwise the clock would stay at 10 instead of reading 9 after one
// second.
TEST_F(VoiceQuizTest, APauseLeftOverFromALateAdNeverFreezesTheNextQuestionsClock) {
  FramesUntilAnswerPhase();
  manager->PauseAnswer();
  ASSERT_TRUE(manager->pauseAnswer);
  WrongCard()->MainBtnClick();  // answered while the ad was up: its late answer cannot resume anything
  manager->ResumeAnswer();
  manager->PlayAgain();
  FramesUntilAnswerPhase();
  EXPECT_FALSE(manager->pauseAnswer);
  Run(1);
  EXPECT_NEAR(manager->RemainingTime(), 9, 1e-6);
}

TEST_F(VoiceQuizTest, ARewardedAnswerArrivingAfterTheSceneWentReachesNobody) {
  FramesUntilAnswerPhase();
  menu->HintBtnClick();
  ASSERT_TRUE(API::Instance()->HaveFakeAdShowing());
  EXPECT_TRUE(manager->pauseAnswer);
  Engine::SceneManager::Register("Empty", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("Empty");  // the scene goes while the panel is up (it lives on)
  Frame();
  Frame();
  // From here the fixture's `manager` and `menu` point at objects that went with the scene, so the
  // rest of the test goes through `API` alone.
  ASSERT_EQ(Quiz::QuizGameManager::Instance(), nullptr);
  // Capturing starts after the scene change, so only lines logged by the late close are searched.
  Engine::LogCapture log;
  API::Instance()->fullScreenAdsFake->Close();
  Frame();
  EXPECT_FALSE(log.ContainsSubstring("twice"));
}

TEST_F(VoiceQuizTest, PlayAgainReplaysTheSameCharacterAndSkipMovesOnWithItCrossedOut) {
  FramesUntilAnswerPhase();
  const int asked = manager->CurrentId();
  WrongCard()->MainBtnClick();
  Run(3.1);
  ASSERT_TRUE(Showing(eUIName::GuessVoiceLosePopup));
  // The same popup pointer is used again for the second loss below, which relies on the popup
  // object being kept between showings.
  auto* lose =
      dynamic_cast<Quiz::QuizLosePopup*>(CanvasManager::Instance()->FindEnabling(eUIName::GuessVoiceLosePopup));
  lose->PlayAgainBtnClickAction();
  Run(0.5);
  EXPECT_FALSE(Showing(eUIName::GuessVoiceLosePopup));
  EXPECT_EQ(manager->CurrentId(), asked);
  EXPECT_EQ(manager->gameplayStatus, GameManager::GamePlayState::playing);
  EXPECT_TRUE(menu->threeTwoOneObj->activeSelf() || !manager->IsCanAnswer) << "from the count-in again";

  FramesUntilAnswerPhase();
  WrongCard()->MainBtnClick();
  Run(3.1);
  EXPECT_EQ(manager->CurrentCountShowInterEndGame, 2) << "two losses on one question count twice";
  // The flag decides what closing does: set, the same question is replayed; cleared, the quiz
  // moves on. It must be cleared before the close starts.
  lose->isPlayAgain = false;
  lose->popupAnimatorController->CloseAnimator(true);  // what a rewarded skip does
  Run(0.5);
  EXPECT_NE(manager->CurrentId(), asked);
  EXPECT_TRUE(manager->IsIdQuestionAnswered(asked));
  // Two losses and a replay left the question count at 0, and only the skip raised it. The skipped
  // id counts as answered although its right card was never tapped.
  EXPECT_EQ(manager->currentQuestionCount, 1);
}

TEST_F(VoiceQuizTest, MovingOnFromTheEighthQuestionReportsTheFullCycleThenTheNewPlayAndStoresIt) {
  EXPECT_EQ(GameData::Instance()->GetGameModePlayInfoData(GameModeName::guess_voice).timesPlay, 1);
  // The count is 0-based, so 7 is the eighth and last question of a cycle; `NextQuestion` then
  // wraps it to 0 and a new play begins.
  manager->currentQuestionCount = 7;
  manager->PlayAgain();  // replaying the eighth counts nothing
  manager->NextQuestion(true);
  EXPECT_EQ(manager->currentQuestionCount, 0);
  EXPECT_EQ(GameData::Instance()->GetGameModePlayInfoData(GameModeName::guess_voice).timesPlay, 2);
  Run(1);  // events wait for the analytics start-up, then go out in order
  std::vector<std::string> events;
  for (const auto& line : TestSupport::AnalyticsLines(dataDir.path())) {
    if (line.value("call", "") != "LogEvent") continue;
    const std::string name = line.value("name", "");
    if (name == "select_mode" || name == "answer_full_question") {
      // The two events carry their number under different keys, so whichever is present is read.
      // Comparing the whole list afterwards checks order and also rules out extra events.
      const auto& p = line["params"];
      events.push_back(name + " " +
                       std::to_string(p.contains("times") ? p["times"].get<int>() : p["times_play"].get<int>()));
    }
  }
  EXPECT_EQ(events, (std::vector<std::string>{"select_mode 1", "answer_full_question 1", "select_mode 2"}));
}

TEST_F(VoiceQuizTest, NextShowsSixSecondsAfterTheCorrectPopupOpensAndTheCharacterDancesFromThree) {
  FramesUntilAnswerPhase();
  RightCard()->MainBtnClick();
  auto* correct =
      dynamic_cast<Quiz::QuizCorrectPopup*>(CanvasManager::Instance()->FindEnabling(eUIName::GuessVoiceCorrectPopup));
  ASSERT_NE(correct, nullptr);
  EXPECT_EQ(correct->idCharacter, manager->CurrentId());
  // The runs add up to 2.9, 3.1, 5.9 and 6.1 s since the popup opened, one check on either side of
  // the 3 s and 6 s marks.
  Run(2.9);
  EXPECT_FALSE(correct->showCharacterObj->activeSelf());
  Run(0.2);
  EXPECT_TRUE(correct->showCharacterObj->activeSelf());
  EXPECT_TRUE(correct->audioObjectController->IsPlaying());
  Run(2.8);
  EXPECT_FALSE(correct->nextQuestionBtn->gameObject()->activeSelf());
  Run(0.2);
  EXPECT_TRUE(correct->nextQuestionBtn->gameObject()->activeSelf());
}

TEST_F(VoiceQuizTest, ACorrectPopupGivenNoNumberOrAnUnknownCharacterSkipsTheDanceWithOneLine) {
  // The first argument is text, which is refused even though it reads as a number; the second is
  // an int with no such character. Both must end as id -1.
  for (const std::any& argument : {std::any(std::string("7")), std::any(99)}) {
    Engine::LogCapture log;
    auto* popup = dynamic_cast<Quiz::QuizCorrectPopup*>(
        CanvasManager::Instance()->Push(eUIName::GuessVoiceCorrectPopup, {argument}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->idCharacter, -1);
    // Goes past the 3 s mark at which the dance and its sound would start.
    Run(3.2);
    EXPECT_FALSE(popup->audioObjectController->IsPlaying());
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find("correct popup got") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // Popped so that the second argument gets its own push instead of meeting the popup still
    // open.
    CanvasManager::Instance()->Pop(popup);
  }
}

TEST_F(VoiceQuizTest, AMissingClipGivesASilentQuestionOfLengthZeroWithOneLine) {
  Engine::LogCapture log;
  EXPECT_EQ(GuessVoiceGameManager::Instance()->SoundLength(Korvel::Audio::eSoundName::None), 0);
  EXPECT_TRUE(log.ContainsSubstring("no clip for the sound None"));
}

struct RateCase {
  // Counts from 0 while `countShowRate` counts from 1, so question 2 matches a count of 3.
  int question;  // 0-based within the cycle
  bool rated;
  int countShowRate;
  bool pushed;
};
// GoogleTest finds this by argument lookup and uses it to describe a case, with the question shown
// from 1: `RateCase{2, true, 3, false}` prints as "question 3, rated, count 3".
void PrintTo(const RateCase& c, std::ostream* os) {
  *os << "question " << c.question + 1 << (c.rated ? ", rated" : "") << ", count " << c.countShowRate;
}

// `VoiceQuizTest` already derives from the GoogleTest base class, so only the parameter interface
// is added; `TestWithParam` would bring in that base a second time.
class RatePromptTest : public VoiceQuizTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatePromptTest, TheRatingPopupComesSixSecondsInOverTheConfiguredQuestionOnlyAndNeverOnceRated) {
  const RateCase& c = GetParam();
  GameData::Instance()->SetRated(c.rated);
  manager->currentQuestionCount = c.question;
  manager->PlayAgain();
  FramesUntilAnswerPhase();
  RightCard()->MainBtnClick();
  auto* correct =
      dynamic_cast<Quiz::QuizCorrectPopup*>(CanvasManager::Instance()->FindEnabling(eUIName::GuessVoiceCorrectPopup));
  ASSERT_NE(correct, nullptr);
  Frame();
  EXPECT_EQ(correct->countShowRate, 3) << "the shipped rating question, while CanShow";
  // The popup has taken the shipped value by now, as the check above shows. Setting the case's
  // value any earlier could be overwritten by it.
  correct->countShowRate = c.countShowRate;
  Run(5.9);
  EXPECT_FALSE(Showing(eUIName::RatePopup));
  Run(0.2);
  EXPECT_EQ(Showing(eUIName::RatePopup), c.pushed);
}

// Question and count must match exactly: the third question with 3 and the first with 1 push the
// popup, while the questions on either side of the third, a player who has rated, and -1 do not.
INSTANTIATE_TEST_SUITE_P(Cases, RatePromptTest,
                         ::testing::Values(RateCase{2, false, 3, true}, RateCase{1, false, 3, false},
                                           RateCase{3, false, 3, false}, RateCase{2, true, 3, false},
                                           RateCase{0, false, 1, true}, RateCase{2, false, -1, false}));

// With the next-question interstitial on after every second result: none after the first right answer, one
// after the second; a shown one restarts the count, one not shown (remove-ads) keeps it.
class NextInterstitialTest : public QuizSceneTest {
 protected:
  // The config is served before the scene opens, and up to 60 frames are then stepped until it is
  // loaded, since the counts below depend on its values.
  void SetUp() override {
    QuizSceneTest::SetUp();
    Serve(R"({"ShowAdConfig": {"InterNextQuestion": true, "CountInterNextQuestion": 2},
              "ApiInfor": {"InterstitialInterval": 0, "LevelStartShowInter": 0}})");
    Open("GamePlayGuessVoice");
    for (int i = 0; i < 60 && !API::adsConfigLoaded; ++i) Frame();
    ASSERT_TRUE(API::adsConfigLoaded);
  }
  // Answers the current question right and presses Next once it shows; answers whether an ad came up.
  bool RightThenNext() {
    FramesUntilAnswerPhase();
    RightCard()->MainBtnClick();
    auto* correct =
        dynamic_cast<Quiz::QuizCorrectPopup*>(CanvasManager::Instance()->FindEnabling(eUIName::GuessVoiceCorrectPopup));
    Run(6.1);
    // The shipped rating question is the third, so the third call in the test meets this popup and
    // has to remove it before pressing Next.
    if (Showing(eUIName::RatePopup)) CanvasManager::Instance()->Pop(eUIName::RatePopup);
    correct->NextQuestionBtnClick();
    Frame();
    return API::Instance()->HaveFakeAdShowing();
  }
  void CloseAd() {
    Run(6.1);
    API::Instance()->fullScreenAdsFake->Close();
    Run(0.5);
  }
};

// The result count goes 1 (no request), 2 (ad shown, back to 0), then with remove-ads 1 (no
// request) and 2 (requested and refused, stays 2). The question count rises on all four presses,
// so a refused ad does not hold up the quiz.
TEST_F(NextInterstitialTest, EverySecondResultRequestsOneAndOnlyAShownOneRestartsTheCount) {
  EXPECT_FALSE(RightThenNext());
  Run(0.5);
  EXPECT_EQ(manager->CurrentCountShowInterEndGame, 1);
  EXPECT_TRUE(RightThenNext());
  CloseAd();
  EXPECT_EQ(manager->CurrentCountShowInterEndGame, 0);
  EXPECT_EQ(manager->currentQuestionCount, 2) << "the question moved on after the ad";

  API::Instance()->SetIsRemoveAds(true);
  EXPECT_FALSE(RightThenNext());
  Run(0.5);
  EXPECT_FALSE(RightThenNext()) << "asked, refused: no ad with remove-ads";
  Run(0.5);
  EXPECT_EQ(manager->CurrentCountShowInterEndGame, 2) << "a refused ad leaves the count for the next press";
  EXPECT_EQ(manager->currentQuestionCount, 4);
}

// ---- the emoji quiz ----

class EmojiQuizTest : public QuizSceneTest {
 protected:
  void SetUp() override {
    QuizSceneTest::SetUp();
    Open("GamePlayGuessEmoji");
  }
};

// There is no sound to wait for here, so the answer phase opens right after the count-in, about
// 324 frames from the start. The loop checks on each frame before it that the clues are still
// covered.
TEST_F(EmojiQuizTest, TheCluesStayCoveredUntilTheCardsBecomeTappableAt5Point4Seconds) {
  auto* emoji = GuessEmoji::GuessEmojiGameManager::Instance();
  auto* emojiMenu = emoji->EmojiMenu();
  const double start = Engine::Time::time();
  int frames = 0;
  while (!manager->IsCanAnswer && frames < 1000) {
    EXPECT_FALSE(emojiMenu->displayQuestionObj->activeSelf());
    EXPECT_TRUE(emojiMenu->questionObj->activeSelf());
    Frame();
    ++frames;
  }
  EXPECT_NEAR(Engine::Time::time() - start, 5.4, 1.5 / 60);
  EXPECT_TRUE(emojiMenu->displayQuestionObj->activeSelf());
  EXPECT_FALSE(emojiMenu->questionObj->activeSelf());
  EXPECT_TRUE(Card(0)->mainBtn->interactable);
  const auto* entry = emoji->emojiTable->GetQuestionInfo(manager->CurrentId());
  EXPECT_EQ(emojiMenu->question1Img->sprite, entry->QuestionPart1Sprite.Get());
  EXPECT_EQ(emojiMenu->question2Img->sprite, entry->QuestionPart2Sprite.Get());
  // Two null sprites would also compare equal above, so this makes sure a picture was really
  // loaded.
  EXPECT_NE(emojiMenu->question1Img->sprite, nullptr);
}

}  // namespace
}  // namespace QuizTest

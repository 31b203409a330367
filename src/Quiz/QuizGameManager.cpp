/*
 * Runs a quiz as cycles of up to eight questions. SetUpStart draws a cycle and starts the first
 * question; WaitAnswer then counts in, opens the answer phase and runs the clock. A question ends
 * in Answer or in TimeOut, whichever sets IsAnswered first, and the result popups go on through
 * NextQuestion, Skip or PlayAgain. currentQuestionCount indexes listIdQuestionCurrent, and
 * everything that asks for the current question goes through CurrentId.
 */
#include "Quiz/QuizGameManager.h"

#include <algorithm>

#include "Analytics/TrackingManagerCustom.h"
#include "Audio/AudioManager.h"
#include "Audio/AudioObjectController.h"
#include "Canvas/CanvasManager.h"
#include "Foundation/EventDispatcher.h"
#include "Foundation/Utility.h"
#include "GameData/GameConfig.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Quiz/GuessEmoji/GuessEmojiQuestionData.h"
#include "Quiz/QuizGameMenu.h"
#include "Quiz/QuizServices.h"

namespace Quiz {

using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::Audio::eSoundName;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::eUIType;

namespace {

// The clock counts down in frame steps; what a sum of 1/60 s steps leaves of 10 s is rounding, not time.
constexpr double kTimeEpsilon = 1e-6;

CanvasManager* Canvas() {
  if (CanvasManager::IsInstanceValid() || Engine::FindObjectOfType<CanvasManager>()) return CanvasManager::Instance();
  return nullptr;
}

}  // namespace

QuizGameManager* QuizGameManager::Instance() {
  if (!GameManager::IsInstanceValid() && !Engine::FindObjectOfType<GameManager>()) return nullptr;
  return dynamic_cast<QuizGameManager*>(GameManager::Instance());
}

int QuizGameManager::RemainingCountAnswer() const {
  return static_cast<int>(listIdQuestionCurrent.size()) - static_cast<int>(listIdAnswered.size());
}

int QuizGameManager::CurrentId() const {
  // Covers both an empty cycle and an index past its end, so callers test for a negative id
  // instead of checking the list.
  if (currentQuestionCount < 0 || currentQuestionCount >= static_cast<int>(listIdQuestionCurrent.size())) return -1;
  return listIdQuestionCurrent[static_cast<size_t>(currentQuestionCount)];
}

// The scene's UI stack pushes the menu on its first frame; the play starts once it stands.
void QuizGameManager::Start() {
  if (Menu()) {
    GameManager::Start();
    return;
  }
  StartCoroutine(StartWhenMenuIsUp());
}

Engine::Routine QuizGameManager::StartWhenMenuIsUp() {
  co_await Engine::WaitUntil{[this] { return Menu() != nullptr; }};
  GameManager::Start();
}

void QuizGameManager::SetUpStart() {
  if (!emojiTable) {
    GameConfig* config =
        GameConfig::IsInstanceValid() || Engine::FindObjectOfType<GameConfig>() ? GameConfig::Instance() : nullptr;
    if (config) emojiTable = config->GuessEmojiQuestionData.Get();
  }
  if (!emojiTable) Engine::Log::Error("Quiz: no emoji question table; the quiz has no questions");
  if (GameData* profile = GameData::Instance()) gameModePlayData = profile->GetGameModePlayInfoData(gameMode);
  // The cycle has to be drawn before the three calls below, because the question, the cards and
  // the sequence all read listIdQuestionCurrent.
  GetListIdQuestion();
  ShowQuestion();
  ShowUIAnswer();
  StartWaitAnswer();
  PlayGame();
  if (Korvel::Audio::AudioManager::IsInstanceValid()) Korvel::Audio::AudioManager::Instance()->Fade(0, 1);
}

void QuizGameManager::TrackingPlaygame() {
  ++gameModePlayData.timesPlay;
  // The raised count is written back to the profile at once, so the stored record and the reported
  // number agree.
  if (GameData* profile = GameData::Instance()) profile->SetGameModePlayInfoData(gameMode, gameModePlayData);
  TrackingManagerCustom::TrackingPlayMode(gameMode, gameModePlayData.timesPlay);
}

void QuizGameManager::GetListIdQuestion() {
  listIdQuestionCurrent.clear();
  listIdAnswered.clear();
  std::vector<int> candidates;
  if (emojiTable) {
    // Candidates are gathered before any drawing changes listIdQuestionLast. With 20 keys and 8
    // ids from the last cycle, 12 candidates remain and 8 of them are drawn.
    for (int id : emojiTable->Keys())
      if (std::find(listIdQuestionLast.begin(), listIdQuestionLast.end(), id) == listIdQuestionLast.end())
        candidates.push_back(id);
  }
  // A table with fewer than 16 questions cannot avoid the whole last cycle: the cycle is then shorter.
  for (int i = 0; i < kCycleSize && !candidates.empty(); ++i) {
    const int at = Korvel::Random::Range(0, static_cast<int>(candidates.size()));
    const int id = candidates[static_cast<size_t>(at)];
    listIdQuestionCurrent.push_back(id);
    // Removing the drawn id keeps a cycle free of repeats.
    candidates.erase(candidates.begin() + at);
    listIdQuestionLast.push_back(id);
    // The list is a sliding window of the last 8 drawn ids. After a full cycle it holds just that
    // cycle. With 10 keys the second cycle gets only the 2 unused ids, the window drops its 2
    // oldest, and those 2 are the candidates for the third cycle.
    if (listIdQuestionLast.size() > static_cast<size_t>(kCycleSize))
      listIdQuestionLast.erase(listIdQuestionLast.begin());
  }
  if (listIdQuestionCurrent.size() < static_cast<size_t>(kCycleSize))
    Engine::Log::Warning(
        Engine::Log::Format("Quiz: only {0} questions for a cycle of {1}", listIdQuestionCurrent.size(), kCycleSize));
  Korvel::Utility::Shuffle(listIdQuestionCurrent);
}

void QuizGameManager::ShowUIAnswer() {
  if (QuizGameMenu* menu = Menu()) menu->ShowUIAnswer(listIdQuestionCurrent);
}

void QuizGameManager::StartWaitAnswer() {
  // Ends a sequence left over from the previous question, so two clocks never run side by side.
  StopCoroutine(waitAnswer_);
  waitAnswer_ = {};
  if (CurrentId() < 0) {
    Engine::Log::Error("Quiz: no question to ask");
    return;
  }
  // For developers and scripted runs: which character this question asks for.
  Engine::Log::Info(Engine::Log::Format("Quiz: question {0} of {1}, character {2}", currentQuestionCount + 1,
                                        listIdQuestionCurrent.size(), CurrentId()));
  waitAnswer_ = StartCoroutine(WaitAnswer());
}

Engine::Routine QuizGameManager::QuestionPhase() { co_return; }

// The menu is fetched anew after each wait, so one that is gone by then is skipped and the timing
// goes on unchanged.
Engine::Routine QuizGameManager::WaitAnswer() {
  IsAnswered = false;
  IsCanAnswer = false;
  pauseAnswer = false;
  if (QuizGameMenu* menu = Menu()) menu->SetupUIFirstWaitAnswer();
  co_await Engine::WaitForSeconds{1};

  if (QuizGameMenu* menu = Menu()) menu->ShuffleEffectPosAnswerEmojiSlot();
  Services::Shot(eSoundName::CardShuffle);
  co_await Engine::WaitForSeconds{0.8};

  if (QuizGameMenu* menu = Menu()) {
    menu->ActiveThreeTwoOne(true);
    menu->SetTextThreeTwoOneInfo("3");
  }
  Services::Shot(eSoundName::ThreeTwoOneGo);
  co_await Engine::WaitForSeconds{1};
  if (QuizGameMenu* menu = Menu()) menu->SetTextThreeTwoOneInfo("2");
  co_await Engine::WaitForSeconds{0.8};
  if (QuizGameMenu* menu = Menu()) menu->SetTextThreeTwoOneInfo("1");
  co_await Engine::WaitForSeconds{0.8};
  if (QuizGameMenu* menu = Menu()) menu->SetTextThreeTwoOneInfo("GO!");
  co_await Engine::WaitForSeconds{1};

  // Waits for the mode's own phase to finish; the base version returns at once, so the cards then
  // open right after the count-in.
  co_await QuestionPhase();

  OpenAnswerPhase();
  // From here PauseAnswer and ResumeAnswer take effect; before this they return without doing
  // anything.
  IsCanAnswer = true;
  if (audioObjectController) {
    audioObjectController->SetLoop(true);
    audioObjectController->ShotAudioClip(eSoundName::ClockCountdown, 0, 1);
  }
  remainingTime_ = maxTimeQuestion;
  while (remainingTime_ > kTimeEpsilon) {
    co_await Engine::NextFrame{};
    // A pause keeps the loop turning frame by frame but takes no time off, so the clock resumes
    // from the same value: paused at 6.5 s, it goes on from 6.5 s.
    if (!pauseAnswer) remainingTime_ -= Engine::Time::deltaTime();
  }
  // Drops the tiny remainder, positive or negative, that the last frame step leaves, so
  // RemainingTime() reads exactly 0.
  remainingTime_ = 0;
  TimeOut();
}

// Runs as the last step of WaitAnswer, so unlike Answer it has no sequence to stop. Setting
// IsAnswered makes a later Answer for this question return early.
void QuizGameManager::TimeOut() {
  if (IsAnswered) return;
  IsAnswered = true;
  IsCanAnswer = false;
  EventDispatcher::PostEvent(EventID::Lose);
  Services::Vibrate(Korvel::HapticType::Large);
  if (audioObjectController) audioObjectController->ClearAudioClip();
}

void QuizGameManager::PauseAnswer() {
  if (!IsCanAnswer) return;
  pauseAnswer = true;
  if (audioObjectController) audioObjectController->Pause();
  if (QuizGameMenu* menu = Menu()) menu->PauseCountdown();
}

void QuizGameManager::ResumeAnswer() {
  // If the question ended during the pause, this returns with pauseAnswer still set; WaitAnswer
  // clears it for the next question.
  if (!IsCanAnswer) return;
  pauseAnswer = false;
  if (audioObjectController) audioObjectController->UnPause();
  if (QuizGameMenu* menu = Menu()) menu->ResumeCountdown();
}

void QuizGameManager::Answer(int id) {
  if (IsAnswered) return;
  // The flags change before any event is posted or popup pushed, so a second call arriving from
  // one of those returns at once.
  IsAnswered = true;
  IsCanAnswer = false;
  // Without this the clock would run on behind the result popup.
  StopCoroutine(waitAnswer_);
  waitAnswer_ = {};
  if (QuizGameMenu* menu = Menu()) menu->StopCountdown();
  if (!AnswerdCorrect(id)) {
    EventDispatcher::PostEvent(EventID::Lose);
    Services::Shot(eSoundName::WrongAnswer);
    Services::Vibrate(Korvel::HapticType::Large);
    if (audioObjectController) audioObjectController->ClearAudioClip();
    // A wrong id is not added to listIdAnswered, so the question still counts in
    // RemainingCountAnswer.
    return;
  }
  listIdAnswered.push_back(id);
  // Right answers are counted here, lost questions in Lose().
  ++CurrentCountShowInterEndGame;
  if (CanvasManager* canvas = Canvas()) {
    canvas->Pop(eUIType::Popup);
    canvas->Push(Names().correctPopup, {id});
  }
  Services::Shot(eSoundName::CorrectAnswer);
  Services::Vibrate(Korvel::HapticType::Medium);
  if (Names().reportVictoryAutoOpen) Services::ScreenAutoOpen(Names().victoryScreen, QuizNames::Screen::None);
  if (audioObjectController) audioObjectController->ClearAudioClip();
}

bool QuizGameManager::IsIdQuestionAnswered(int id) const {
  return std::find(listIdAnswered.begin(), listIdAnswered.end(), id) != listIdAnswered.end();
}

bool QuizGameManager::IsInCycle(int id) const {
  return std::find(listIdQuestionCurrent.begin(), listIdQuestionCurrent.end(), id) != listIdQuestionCurrent.end();
}

void QuizGameManager::Lose() {
  GameManager::Lose();
  ++CurrentCountShowInterEndGame;
}

void QuizGameManager::ShowLosePopup() {
  if (CanvasManager* canvas = Canvas()) {
    canvas->Pop(eUIType::Popup);
    canvas->Push(Names().losePopup);
  }
  if (Names().loseAutoOpen != QuizNames::Screen::None)
    Services::ScreenAutoOpen(Names().loseAutoOpen, QuizNames::Screen::None);
}

// With isNext false the index stays and the same question is asked again. In a cycle of 8, leaving
// the question at index 7 raises the count to 8, which is past the end, so a new cycle is drawn
// and play starts again at index 0.
void QuizGameManager::NextQuestion(bool isNext) {
  if (isNext) ++currentQuestionCount;
  if (currentQuestionCount < static_cast<int>(listIdQuestionCurrent.size())) {
    ShowUIAnswer();
    ShowQuestion();
    StartWaitAnswer();
    return;
  }
  currentQuestionCount = 0;
  GetListIdQuestion();
  ShowUIAnswer();
  ShowQuestion();
  StartWaitAnswer();
  // Reported before TrackingPlaygame raises timesPlay, so the finished cycle carries its own
  // number: play 3 is reported as full, then play 4 begins.
  TrackingManagerCustom::TrackingAnswerFullQuestion(gameMode, gameModePlayData.timesPlay);
  TrackingPlaygame();
}

void QuizGameManager::Skip() {
  gameplayStatus = GamePlayState::playing;
  const int id = CurrentId();
  // An id already in the list is not added twice, since RemainingCountAnswer subtracts the list's
  // size and would drop by 2 for one question.
  if (id >= 0 && !IsIdQuestionAnswered(id)) listIdAnswered.push_back(id);
  NextQuestion(true);
}

// Keeps the cycle, the index and the answered ids, and restarts the sequence with a full clock.
void QuizGameManager::PlayAgain() {
  gameplayStatus = GamePlayState::playing;
  NextQuestion(false);
}

}  // namespace Quiz

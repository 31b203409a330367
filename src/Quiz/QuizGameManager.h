#pragma once
// QuizGameManager — the core both quizzes run on: cycles of questions, the timed question sequence, the
// answer clock, answering, losing, moving on, and the pause around rewarded ads. GuessVoiceGameManager and
// GuessEmojiGameManager are thin modes over it: their names (QuizNames), what they show of a question, and
// what happens between the count-in and the answer phase (the voice quiz plays its sound there).
//
//   Instance()                 GameManager::Instance() seen as a quiz (null when another mode runs)
//   SetUpStart()               the mode's play record, a first cycle, its first question, PlayGame, music fade
//   TrackingPlaygame()         one more play of the mode, stored and reported
//   GetListIdQuestion()        a cycle of up to 8 ids from the emoji table's keys, none of the last cycle's
//                              (as many as the table can give, never reading past it)
//   ShowQuestion() / ShowUIAnswer() / StartWaitAnswer()   the current question, the cards, the sequence
//   WaitAnswer                 1 s, the shuffle (0.8 s), "3" (1 s), "2" (0.8 s), "1" (0.8 s), "GO!" (1 s), the
//                              mode's question phase, then maxTimeQuestion seconds to answer (halted while
//                              pauseAnswer), then a time-out: Lose on the bus
//   Answer(id)                 once per question (IsAnswered): right → the correct popup; wrong → Lose
//   Lose()                     the base's outcome (the lose popup 3 s later), counted in every case
//   NextQuestion(isNext) / Skip() / PlayAgain()   from the result popups
//   PauseAnswer() / ResumeAnswer()   the clock and the answer bar, only while the answer phase is open
//   RemainingTime()            seconds left in the answer phase
//
// Every question starts with pauseAnswer cleared, so a rewarded ad that answers late never freezes a later
// clock. Frame thread only; the sequence runs on this object and dies with the scene.
#include <memory>
#include <vector>

#include "Beat/GameManager.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Quiz/QuizNames.h"

namespace GuessEmoji {
class GuessEmojiQuestionData;
}
namespace Korvel::Audio {
class AudioObjectController;
}

namespace Quiz {

class QuizGameMenu;

class QuizGameManager : public GameManager {
 public:
  static constexpr int kCycleSize = 8;

  std::vector<int> listIdQuestionLast;     // the previous cycle's ids (at most 8)
  std::vector<int> listIdQuestionCurrent;  // this cycle's ids in question order
  std::vector<int> listIdAnswered;         // found or skipped in this cycle
  int currentQuestionCount = 0;
  float maxTimeQuestion = 10;
  bool IsAnswered = false;
  bool IsCanAnswer = false;
  bool pauseAnswer = false;
  Engine::Ref<Korvel::Audio::AudioObjectController> audioObjectController;  // the ticking clock
  int CurrentCountShowInterEndGame = 0;
  // The question pool and the cards' pictures; the content configuration's table when not set.
  std::shared_ptr<const GuessEmoji::GuessEmojiQuestionData> emojiTable;

  static QuizGameManager* Instance();

  virtual const QuizNames& Names() const = 0;
  virtual QuizGameMenu* Menu() const = 0;

  int CurrentQuestion() const { return currentQuestionCount; }
  int RemainingCountAnswer() const;
  int CurrentId() const;  // the current question's id, −1 when there is none
  double RemainingTime() const { return remainingTime_; }

  void Start() override;
  void SetUpStart() override;
  void TrackingPlaygame() override;
  void Lose() override;
  void TrackingLose() override {}
  void ShowLosePopup() override;

  void GetListIdQuestion();
  virtual void ShowQuestion() = 0;
  void ShowUIAnswer();
  void StartWaitAnswer();
  void PauseAnswer();
  void ResumeAnswer();
  void Answer(int id);
  bool AnswerdCorrect(int id) const { return id == CurrentId(); }
  bool IsIdQuestionAnswered(int id) const;
  bool IsInCycle(int id) const;
  void NextQuestion(bool isNext);
  void Skip();
  void PlayAgain();

 protected:
  // Between "GO!" and the answer phase (nothing unless the mode has something to play).
  virtual Engine::Routine QuestionPhase();
  // The menu opens the answer phase: clock bar, tappable cards, helpers.
  virtual void OpenAnswerPhase() = 0;
  Engine::Routine WaitAnswer();

 private:
  Engine::Routine StartWhenMenuIsUp();
  void TimeOut();

  Engine::Coroutine waitAnswer_;
  double remainingTime_ = 0;
};

}  // namespace Quiz

#pragma once
// QuizNames — everything the two quizzes name differently: their screens, popups, reported buttons and
// screens, ad locations and remote switches. The shared quiz core reads its mode's table and nothing else
// tells the modes apart, besides the question phase each mode runs (a sound, or none).
#include "Analytics/AnalyticID.h"
#include "Analytics/TrackingManagerCustomIds.h"
#include "Canvas/eUIName.h"
#include "FirebaseServices/RemoteRecords.h"

namespace Quiz {

struct QuizNames {
  using Button = TrackingManagerCustomIds::ButtonName;
  using Screen = TrackingManagerCustomIds::ScreenName;
  using Location = AnalyticID::LocationTracking;
  using ShowAdConfig = Korvel::FirebaseService::ShowAdConfig;

  AnalyticID::GameModeName mode;
  Korvel::UIManager::eUIName menu, correctPopup, losePopup;
  Button hint, fiftyFifty, setting, nextQuestion, playAgain, skip;
  Screen menuScreen, victoryScreen, loseScreen;
  Screen loseAutoOpen;         // reported when the lose popup is pushed; None: no report
  bool reportVictoryAutoOpen;  // a right answer reports the correct popup's automatic opening
  Location backHome, nextQuestionInter, playAgainInter;
  bool ShowAdConfig::*backHomeInter;  // the back-home interstitial's remote switch
  int ShowAdConfig::*playAgainCount;  // the play-again interstitial's threshold
  bool reportNextAfterAd;             // the next-question report waits for the interstitial to close
};

inline constexpr QuizNames kGuessVoiceNames{
    .mode = AnalyticID::GameModeName::guess_voice,
    .menu = Korvel::UIManager::eUIName::GuessVoiceGameMenu,
    .correctPopup = Korvel::UIManager::eUIName::GuessVoiceCorrectPopup,
    .losePopup = Korvel::UIManager::eUIName::GuessVoiceLosePopup,
    .hint = QuizNames::Button::BtnHintGuessVoice,
    .fiftyFifty = QuizNames::Button::BtnFiftyFiftyGuessVoice,
    .setting = QuizNames::Button::BtnSettingGuessVoice,
    .nextQuestion = QuizNames::Button::BtnNextQuestionVictoryGuessVoice,
    .playAgain = QuizNames::Button::BtnPlayAgainLoseGuessVoice,
    .skip = QuizNames::Button::BtnSkipQuestionGuessVoice,
    .menuScreen = QuizNames::Screen::MenuGuessVoice,
    .victoryScreen = QuizNames::Screen::PopupVictoryGuessVoice,
    .loseScreen = QuizNames::Screen::PopupLoseGuessVoice,
    .loseAutoOpen = QuizNames::Screen::None,
    .reportVictoryAutoOpen = false,
    .backHome = QuizNames::Location::guess_voice_back_home,
    .nextQuestionInter = QuizNames::Location::next_question_guess_voice,
    .playAgainInter = QuizNames::Location::play_again_guess_voice,
    .backHomeInter = &QuizNames::ShowAdConfig::InterGuessVoiceBackHome,
    .playAgainCount = &QuizNames::ShowAdConfig::CountInterPlayAgain,
    .reportNextAfterAd = false,
};

// The emoji quiz reports its lose popup as PopupLoseEmoji while the popup's own buttons name
// PopupLoseGuessEmoji, and its play-again threshold is the next-question count: both as the game ships.
inline constexpr QuizNames kGuessEmojiNames{
    .mode = AnalyticID::GameModeName::guess_emoji,
    .menu = Korvel::UIManager::eUIName::GuessEmojiGameMenu,
    .correctPopup = Korvel::UIManager::eUIName::GuessEmojiCorrectPopup,
    .losePopup = Korvel::UIManager::eUIName::GuessEmojiLosePopup,
    .hint = QuizNames::Button::BtnHintGuessEmoji,
    .fiftyFifty = QuizNames::Button::BtnFiftyFiftyGuessEmoji,
    .setting = QuizNames::Button::BtnSettingGuessEmoji,
    .nextQuestion = QuizNames::Button::BtnNextQuestionVictoryGuessEmoji,
    .playAgain = QuizNames::Button::BtnPlayAgainLoseGuessEmoji,
    .skip = QuizNames::Button::BtnSkipQuestionGuessEmoji,
    .menuScreen = QuizNames::Screen::MenuGuessEmoji,
    .victoryScreen = QuizNames::Screen::PopupVictoryGuessEmoji,
    .loseScreen = QuizNames::Screen::PopupLoseGuessEmoji,
    .loseAutoOpen = QuizNames::Screen::PopupLoseEmoji,
    .reportVictoryAutoOpen = true,
    .backHome = QuizNames::Location::guess_emoji_back_home,
    .nextQuestionInter = QuizNames::Location::next_question_guess_emoji,
    .playAgainInter = QuizNames::Location::play_again_guess_emoji,
    .backHomeInter = &QuizNames::ShowAdConfig::InterGuessEmojiBackHome,
    .playAgainCount = &QuizNames::ShowAdConfig::CountInterNextQuestion,
    .reportNextAfterAd = true,
};

}  // namespace Quiz

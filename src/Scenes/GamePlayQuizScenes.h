#pragma once
// The quiz scenes "GamePlayGuessVoice" and "GamePlayGuessEmoji", built in code: the mode's menu (pushed by
// the scene's UI stack from its template) with eight answer cards, its two result popups, the rating and
// settings popups, and the mode manager. Opened directly (--scene), a quiz first brings up the splash
// scene's services. The quizzes are portrait: the screen turns to portrait while a quiz scene lives and
// back to landscape when it goes.
//
//   RegisterQuizScenes()   registers both scenes and the templates "Screens/GuessVoiceGameMenu",
//                          "Screens/GuessVoiceCorrectPopup", "Screens/GuessVoiceLosePopup" and the emoji ones
//
// The layout is pinned, so input scripts can play it. In window pixels of the 720x1280 portrait window:
//   CardHomeWindow(i)      where card i stands before the first shuffle (the shuffles move the cards: look
//                          them up with a `dump` line)
//   kHintWindow, kFiftyFiftyWindow, kBackHomeWindow, kSettingsWindow
//   kNextWindow (correct popup), kPlayAgainWindow and kSkipWindow (lose popup)
#include "Platform/Engine/Math.h"

namespace Thrumbo {

inline constexpr float kQuizWindowScale = 720.0f / 1080.0f;
constexpr Engine::Vec2 QuizCanvasToWindow(Engine::Vec2 c) {
  return {c.x * kQuizWindowScale, 1280 - c.y * kQuizWindowScale};
}

// Canvas units (the portrait 1080x1920 reference, origin bottom-left, y up).
inline constexpr Engine::Vec2 kQuizCardsCentre{540, 820};
inline constexpr Engine::Vec2 kQuizCardSize{230, 290};
constexpr Engine::Vec2 QuizCardOffset(int i) {
  return {-375.0f + 250.0f * static_cast<float>(i % 4), i < 4 ? 165.0f : -165.0f};
}
constexpr Engine::Vec2 CardHomeWindow(int i) {
  return QuizCanvasToWindow({kQuizCardsCentre.x + QuizCardOffset(i).x, kQuizCardsCentre.y + QuizCardOffset(i).y});
}
inline constexpr Engine::Vec2 kQuizBackHomeCanvas{100, 1820}, kQuizSettingsCanvas{980, 1820};
inline constexpr Engine::Vec2 kQuizHintCanvas{340, 330}, kQuizFiftyFiftyCanvas{740, 330};
inline constexpr Engine::Vec2 kQuizNextCanvas{540, 560}, kQuizPlayAgainCanvas{540, 900}, kQuizSkipCanvas{540, 740};
inline constexpr Engine::Vec2 kHintWindow = QuizCanvasToWindow(kQuizHintCanvas);
inline constexpr Engine::Vec2 kFiftyFiftyWindow = QuizCanvasToWindow(kQuizFiftyFiftyCanvas);
inline constexpr Engine::Vec2 kBackHomeWindow = QuizCanvasToWindow(kQuizBackHomeCanvas);
inline constexpr Engine::Vec2 kSettingsWindow = QuizCanvasToWindow(kQuizSettingsCanvas);
inline constexpr Engine::Vec2 kNextWindow = QuizCanvasToWindow(kQuizNextCanvas);
inline constexpr Engine::Vec2 kPlayAgainWindow = QuizCanvasToWindow(kQuizPlayAgainCanvas);
inline constexpr Engine::Vec2 kSkipWindow = QuizCanvasToWindow(kQuizSkipCanvas);

void RegisterQuizScenes();

}  // namespace Thrumbo

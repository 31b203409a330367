/*
 * Builds the two upright quiz scenes, guess the voice and guess the emoji, with their menus and
 * their correct and lose popups. Both modes share the same builders, written as function templates
 * over the mode's slot, popup or manager type, and each menu adds only its own question panel.
 * Builders are first registered under names; a loading scene then brings up services and
 * templates, turns the screen, makes the canvas with its menu and finally the manager. The
 * builders hand each widget to the component that drives it, and creation order decides what is
 * drawn on top.
 */
#include "Scenes/GamePlayQuizScenes.h"

#include <mutex>
#include <string>

#include "Animation/SpineUIAnimationController.h"
#include "Audio/AudioObjectController.h"
#include "Audio/AudioVisualizer.h"
#include "Canvas/AndroidBackButton.h"
#include "Canvas/ScreenKit.h"
#include "Effects/EffectTemplates.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Skeleton/UISkeleton.h"
#include "Platform/UI/UI.h"
#include "Quiz/GuessEmoji/GuessEmojiGameManager.h"
#include "Quiz/GuessEmoji/GuessEmojiGameMenu.h"
#include "Quiz/GuessVoice/GuessVoiceGameManager.h"
#include "Quiz/GuessVoice/GuessVoiceGameMenu.h"
#include "Quiz/QuizModePopups.h"
#include "Scenes/GamePlayBeatScene.h"
#include "Scenes/Templates/FlowScreens.h"
#include "Scenes/Templates/PopupAnimation.h"
#include "Scenes/Templates/SceneCanvas.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace Thrumbo {
namespace {

using namespace Thrumbo::Kit;
using Engine::GameObject;
using Korvel::UIManager::eUIName;
namespace UI = Engine::UI;

constexpr Vec2 kBottomLeft{0, 0};
// The middle of the 1080x1920 upright canvas. Popup buttons are given in canvas units but placed
// relative to the panel's centre, so this is subtracted from their positions.
constexpr Vec2 kScreenCentre{540, 960};
// These six names are the keys the builders are registered under, so whoever opens a screen or
// popup by name must use exactly the same text.
constexpr const char* kVoiceMenu = "Screens/GuessVoiceGameMenu";
constexpr const char* kEmojiMenu = "Screens/GuessEmojiGameMenu";
constexpr const char* kVoiceCorrect = "Screens/GuessVoiceCorrectPopup";
constexpr const char* kVoiceLose = "Screens/GuessVoiceLosePopup";
constexpr const char* kEmojiCorrect = "Screens/GuessEmojiCorrectPopup";
constexpr const char* kEmojiLose = "Screens/GuessEmojiLosePopup";

// While a quiz scene lives the screen stands upright (the window turns with it); it turns back when the
// scene goes, whichever scene comes next.
class PortraitWhileAlive : public Engine::Component {
 public:
  // The screen turns as soon as the component wakes, so adding it to any object of the scene is
  // enough.
  void Awake() override { Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait); }
  void OnDestroy() override {
    // The order matters: landscape is asked for outright, then the choice is handed back to
    // automatic rotation. The other way round, the screen would stay pinned to landscape.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
  }
};

// Adds a source and its controller to an object and returns the controller, through which the
// source can also be reached. The loop flag is the caller's choice: the scene managers loop, while
// the voice question and the correct popup play once.
Korvel::Audio::AudioObjectController* AudioOn(GameObject* go, bool loop) {
  auto* source = go->AddComponent<Engine::AudioSource>();
  // Without this, a sound could start when the object becomes active, before the game asks for it.
  source->SetPlayOnAwake(false);
  source->SetLoop(loop);
  auto groups = Engine::AudioMixer::Main().FindMatchingGroups("Master/SoundFX");
  // A missing mixer group is tolerated: the source then keeps its default output.
  if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
  auto* audio = go->AddComponent<Korvel::Audio::AudioObjectController>();
  audio->audioSource = source;
  return audio;
}

// One answer card: the picture, a dimming cover and the tick or cross over it; the whole card is the button.
template <class Slot>
Slot* Card(GameObject* cards, int index) {
  // Unqualified Button, Icon, Panel and Label are the Kit's building functions, while UI::Button
  // is the component type. The offset is measured from the centre of the cards' box, not from the
  // screen.
  UI::Button* button = Button(cards, {.name = "Card" + std::to_string(index),
                                      .art = "Slots/AnswerCard",
                                      .fallback = kCream,
                                      .at = QuizCardOffset(index),
                                      .box = kQuizCardSize});
  GameObject* go = button->gameObject();
  auto* slot = go->AddComponent<Slot>();
  slot->mainBtn = button;
  // The card's own rect is handed over so that the slot can move the whole card, picture and marks
  // included, during a shuffle.
  slot->MainRect = go->GetComponent<UI::RectTransform>();
  slot->iconAnswerImg =
      Icon(go, {.name = "Character", .at = {0, 6}, .box = {kQuizCardSize.x - 30, kQuizCardSize.y - 40}});
  // The cover takes no pointer hits, so the card's button still receives the taps while it is
  // dimmed.
  UI::Image* dim = Panel(
      go, {.name = "Dim", .art = "Slots/AnswerCardDim", .fallback = kDim, .raycast = false, .box = kQuizCardSize});
  slot->dimObj = dim->gameObject();
  // Created after the cover, so the mark is drawn on top of it and stays bright on a dimmed card.
  UI::Image* mark = Icon(go, {.name = "Mark", .art = "Icons/Cross", .box = {150, 150}});
  slot->checkIconObj = mark->gameObject();
  slot->checkIconImg = mark;
  // The mark is one image for both results. It is built with the cross, so the slot has to set the
  // right sprite before showing it.
  slot->xIconSprite = Art("Icons/Cross");
  slot->checkIconSprite = Art("Icons/Check");
  // A fresh card shows only its picture; the cover and the mark are switched separately through
  // dimObj and checkIconObj.
  dim->gameObject()->SetActive(false);
  mark->gameObject()->SetActive(false);
  return slot;
}

// The position is the button's centre in canvas units, counted from the bottom left of the parent,
// so the parent has to fill the canvas.
UI::Button* RoundButton(GameObject* parent, const char* name, const char* art, const char* icon, Color fallback,
                        Vec2 at) {
  UI::Button* b = Button(
      parent, {.name = name, .art = art, .fallback = fallback, .anchor = kBottomLeft, .at = at, .box = {132, 132}});
  Icon(b->gameObject(), {.name = "Icon", .art = icon, .at = {0, 4}, .box = {78, 78}});
  return b;
}

// A wide button with its icon on the left and an ad badge on the top right corner. The badge's
// right edge meets the button's, at 150 + 30 = 180, while its top rises 7 units above it, at 73
// against 66.
UI::Button* HelperButton(GameObject* parent, const char* name, const char* text, const char* art, const char* icon,
                         Color fallback, Vec2 at) {
  UI::Button* b = Button(parent, {.name = name,
                                  .text = text,
                                  .art = art,
                                  .fallback = fallback,
                                  .textSize = 40,
                                  .anchor = kBottomLeft,
                                  .at = at,
                                  .box = {360, 132}});
  Icon(b->gameObject(), {.name = "Icon", .art = icon, .at = {-128, 4}, .box = {70, 70}});
  Icon(b->gameObject(), {.name = "Ad", .art = "Slots/AdBadge", .at = {150, 50}, .box = {60, 46}});
  return b;
}

// What both menus share: backdrop, top bar, count-in, answer clock, the eight cards, the helpers.
template <class Slot>
void BuildQuizMenu(GameObject& root, Quiz::QuizGameMenu* menu, const std::string& title) {
  // The caller must already have stretched the root over the canvas, since the backdrop fills it
  // and the other parts count from its bottom left corner. The backdrop comes first so that
  // everything else is drawn over it.
  Panel(&root, {.name = "Backdrop",
                .art = "Backgrounds/Quiz",
                .fallback = Color{0.35f, 0.24f, 0.62f, 1},
                .raycast = false,
                .stretch = true});
  GameObject* top = Panel(&root, {.name = "TopBar",
                                  .art = "Panels/TopBar",
                                  .fallback = Color{0, 0, 0, 0.25f},
                                  .raycast = false,
                                  .anchor = kBottomLeft,
                                  .at = {540, 1820},
                                  .box = {1080, 200}})
                        ->gameObject();
  (void)top;
  Label(&root,
        {.name = "Title", .text = title, .size = 60, .anchor = kBottomLeft, .at = {540, 1820}, .box = {700, 100}});
  // The place comes from a named constant, unlike the title's, so the button's position is defined
  // in one spot for all who need it.
  menu->backHomeBtn = RoundButton(&root, "BackHomeBtn", "Buttons/RoundBlue", "Icons/Home", kBlue, kQuizBackHomeCanvas);
  // Lets the back key work through the home button.
  menu->backHomeBtn->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();
  menu->settingBtn =
      RoundButton(&root, "SettingBtn", "Buttons/RoundBlue", "Icons/Settings", kBlue, kQuizSettingsCanvas);

  // The answer clock: an icon and a bar that empties over the answer time.
  GameObject* clock =
      Box(&root, {.name = "CountdownFill", .anchor = kBottomLeft, .at = {540, 1290}, .box = {900, 90}})->gameObject();
  // Icon and bar share the 900-wide box without touching: the icon covers -442 to -358 and the bar
  // -340 to 440.
  Icon(clock, {.name = "Clock", .art = "Icons/Clock", .at = {-400, 0}, .box = {84, 84}});
  // Starts full, at 1, because this bar runs down; the sound bar of the voice menu starts at 0 and
  // fills up.
  menu->countdownTimeFillImg =
      Bar(clock,
          {.name = "TimeBar", .value = 1, .color = kYellow, .back = {0, 0, 0, 0.4f}, .at = {50, 0}, .box = {780, 44}});
  // The field holds the box around icon and bar, so the clock appears and disappears as a whole.
  menu->countdownFillObj = clock;

  // The cards, around one centre: they gather there and spread out again at each shuffle.
  GameObject* cards =
      Box(&root, {.name = "Cards", .anchor = kBottomLeft, .at = kQuizCardsCentre, .box = {1000, 640}})->gameObject();
  // The number of cards comes from the manager's kCycleSize, so menu and manager cannot disagree.
  // Cards are added in index order, which makes the position in the list equal to the card's
  // index.
  for (int i = 0; i < Quiz::QuizGameManager::kCycleSize; ++i)
    menu->listAnswerSlotController.emplace_back(Card<Slot>(cards, i));

  // Both helpers are built the same way, ad badge included, and differ only in text, art, colour
  // and place.
  menu->hintBtn =
      HelperButton(&root, "HintBtn", "Hint", "Buttons/ButtonYellow", "Icons/Hint", kYellow, kQuizHintCanvas);
  menu->fiftyFiftyBtn = HelperButton(&root, "FiftyFiftyBtn", "Half", "Buttons/ButtonPurple", "Icons/FiftyFifty",
                                     kPurple, kQuizFiftyFiftyCanvas);
  Templates::BuildRemoveBannerStrip(&root);  // the strip above a shown banner
}

// The count-in, drawn last so it stands over the question area.
void BuildCountIn(GameObject& root, Quiz::QuizGameMenu* menu) {
  // Shares its centre, (540, 1560), with the question panels. Being 420 wide against their 900, it
  // would vanish behind them if it were created earlier.
  GameObject* panel = Panel(&root, {.name = "ThreeTwoOne",
                                    .art = "Panels/PopupSmall",
                                    .fallback = kCream,
                                    .raycast = false,
                                    .anchor = kBottomLeft,
                                    .at = {540, 1560},
                                    .box = {420, 300}})
                          ->gameObject();
  // The text is kept in the menu so the number can be changed; "3" is just what it starts with.
  menu->threeTwoOneInfoTxt = Label(panel, {.name = "Text", .text = "3", .size = 150, .color = kInk, .box = {400, 240}});
  menu->threeTwoOneObj = panel;
  panel->SetActive(false);
}

// Adds the menu component first, then the shared parts, then the sound panel and last the
// count-in. BuildQuizMenu fills the fields of the common base class, and the rest of this function
// fills those of the voice menu.
void BuildVoiceMenu(GameObject& root) {
  root.AddComponent<UI::RectTransform>()->Stretch();
  auto* menu = root.AddComponent<GuessVoice::GuessVoiceGameMenu>();
  // The slot type belongs to the mode: it decides which component is put on every card, so it has
  // to be the one this menu works with.
  BuildQuizMenu<GuessVoice::AnswerVoiceSlotController>(root, menu, "Guess the voice");

  // The sound panel: what plays, its spectrum, and a bar that fills over the sound's length.
  GameObject* sound = Panel(&root, {.name = "AudioBg",
                                    .art = "Panels/PopupSmall",
                                    .fallback = kCream,
                                    .raycast = false,
                                    .anchor = kBottomLeft,
                                    .at = {540, 1560},
                                    .box = {900, 300}})
                          ->gameObject();
  Label(
      sound,
      {.name = "Listen", .text = "Who makes this sound?", .size = 44, .color = kInk, .at = {0, 100}, .box = {820, 70}});
  Icon(sound, {.name = "Speaker", .art = "Icons/SoundOn", .color = kInk, .at = {-360, -10}, .box = {96, 96}});
  GameObject* spectrum = Box(sound, {.name = "Visualizer", .at = {40, -10}, .box = {200, 150}})->gameObject();
  // Turned a quarter counter-clockwise, so the box's own x axis points up: the 200x150 box takes
  // up 150 across and 200 upwards on screen. Widths set on the visualizer below are therefore seen
  // as heights.
  spectrum->transform().localEulerAngles = {0, 0, 90};
  auto* audio = AudioOn(spectrum, false);
  menu->audioObjectController = audio;
  auto* visualizer = spectrum->AddComponent<Korvel::Audio::AudioVisualizer>();
  // The visualizer and the controller share one source, so the bars show the very sound that the
  // question plays.
  visualizer->audioSource = audio->audioSource;
  visualizer->barTemplate = Korvel::UIManager::kVisualizerBarTemplate;
  visualizer->numberOfBars = 12;
  visualizer->barSpacing = 4;
  // Together with minBarWidth this bounds each bar between 6 and 70 units, so quiet bands stay
  // visible and loud ones stay within the panel.
  visualizer->maxBarWidth = 70;
  visualizer->sensitivity = 2500;  // a character loop sits far below full scale, and most of it in the low bands
  visualizer->minBarWidth = 6;
  visualizer->colorGradient = Korvel::UIManager::LoadVisualizerGradient();
  // Starts empty. It lies at the lower edge of the 300-high panel, from -133 to -107, clear of the
  // spectrum, which ends at -110 but covers only a narrow part in the middle.
  menu->fillAudioQuestionImg = Bar(
      sound,
      {.name = "SoundBar", .value = 0, .color = kGreen, .back = {0, 0, 0, 0.3f}, .at = {0, -120}, .box = {780, 26}});
  menu->audioBgObj = sound;
  // The audio object is a child of this panel, so it is switched on and off together with it.
  sound->SetActive(false);

  // Where a native ad sits on the phone until the answer phase; empty on the desktop.
  menu->nativePubScaleObj =
      Box(&root, {.name = "NativeAd", .anchor = kBottomLeft, .at = {540, 130}, .box = {900, 160}})->gameObject();
  BuildCountIn(root, menu);
}

// Follows the voice menu's order, but shows two pictures and a plus sign where the other plays a
// sound.
void BuildEmojiMenu(GameObject& root) {
  root.AddComponent<UI::RectTransform>()->Stretch();
  auto* menu = root.AddComponent<GuessEmoji::GuessEmojiGameMenu>();
  BuildQuizMenu<GuessEmoji::AnswerEmojiSlotController>(root, menu, "Guess the emoji");

  GameObject* display = Panel(&root, {.name = "DisplayQuestion",
                                      .art = "Panels/PopupSmall",
                                      .fallback = kCream,
                                      .raycast = false,
                                      .anchor = kBottomLeft,
                                      .at = {540, 1560},
                                      .box = {900, 320}})
                            ->gameObject();
  // Both pictures are built without art and wait for the question's sprites. They cover -330 to
  // -70 and 70 to 330, which leaves the middle to the 120-wide plus sign.
  menu->question1Img = Icon(display, {.name = "Question1", .at = {-200, 0}, .box = {260, 260}});
  Label(display, {.name = "Plus", .text = "+", .size = 110, .color = kInk, .box = {120, 140}});
  menu->question2Img = Icon(display, {.name = "Question2", .at = {200, 0}, .box = {260, 260}});
  menu->displayQuestionObj = display;
  // The question starts hidden while the cover, at the same place and size, starts visible, so the
  // player sees question marks first.
  display->SetActive(false);

  GameObject* cover = Panel(&root, {.name = "QuestionCover",
                                    .art = "Panels/QuestionCover",
                                    .fallback = kPurple,
                                    .raycast = false,
                                    .anchor = kBottomLeft,
                                    .at = {540, 1560},
                                    .box = {900, 320}})
                          ->gameObject();
  Label(cover, {.name = "Mark", .text = "?  +  ?", .size = 140, .box = {800, 240}});
  // The cover is created after the question and hides it completely, even when both are active; to
  // reveal the pictures it has to be switched off.
  menu->questionObj = cover;
  BuildCountIn(root, menu);
}

template <class Popup>
void BuildCorrect(GameObject& root) {
  // One body serves both modes: any popup type works that has the fields set at the end.
  // Everything visible goes on the shell's panel, while the popup component and its sound go on
  // the root.
  GameObject* panel = Templates::BuildPopupShell(root, "Panels/Popup", {940, 1240})->gameObject();
  Label(panel, {.name = "Title", .text = "Correct!", .size = 84, .color = kGreen, .at = {0, 520}, .box = {800, 120}});
  // Has no art of its own; the popup receives the image so that it can show the picture of the
  // right answer.
  UI::Image* icon = Icon(panel, {.name = "Picture", .at = {0, 300}, .box = {260, 300}});
  GameObject* stage =
      Box(panel, {.name = "ShowCharacter", .at = {0, -290}, .box = {600, 10}, .pivot = {0.5f, 0}})->gameObject();
  GameConfig* config = GameConfig::Instance();
  // If the config or its table is missing, the skeleton gets null data and the popup is still
  // built, with its text, picture and button.
  auto table = config ? config->CharacterResourceData.Get() : nullptr;
  auto* skeleton = stage->AddComponent<Skeletal::UISkeleton>();
  skeleton->skeletonData = table ? table->DefaultDataAsset.Get() : nullptr;
  skeleton->initialSkinName = "default";
  skeleton->raycastTarget = false;
  // The pivot is at the bottom, so the figure shrinks towards its feet and keeps its footing on
  // the panel.
  stage->transform().localScale = {0.9f, 0.9f, 1};
  auto* dancer = stage->AddComponent<Korvel::SpineAnimation::SpineUIAnimationController>();
  dancer->spineSkeleton = skeleton;
  // The constant is a canvas position, turned into an offset from the panel's centre. This holds
  // only while the panel is centred on the screen; if the shell moved it, the button would leave
  // its stated place.
  UI::Button* next = Button(panel, {.name = "NextQuestionBtn",
                                    .text = "Next",
                                    .art = "Buttons/ButtonGreen",
                                    .fallback = kGreen,
                                    .textSize = 52,
                                    .at = kQuizNextCanvas - kScreenCentre,
                                    .box = {420, 140}});
  auto* popup = root.AddComponent<Popup>();
  popup->iconImg = icon;
  popup->showCharacterObj = stage;
  popup->characterSpineUIAnimationController = dancer;
  // Plays once, without looping, and uses a source of its own, separate from the ones on the menu
  // and the manager.
  popup->audioObjectController = AudioOn(&root, false);
  popup->nextQuestionBtn = next;
}

template <class Popup>
void BuildLose(GameObject& root) {
  // The counterpart for a wrong answer: no figure, picture or sound, just a message and two ways
  // on. It too is shared by both modes through the popup type.
  GameObject* panel = Templates::BuildPopupShell(root, "Panels/Popup", {900, 760})->gameObject();
  Label(panel,
        {.name = "Title", .text = "Not this time", .size = 72, .color = kRed, .at = {0, 250}, .box = {800, 110}});
  Label(panel, {.name = "Message",
                .text = "Listen again, or skip to the next one",
                .size = 36,
                .color = kInk,
                .bold = false,
                .at = {0, 160},
                .box = {800, 60}});
  // Placed like the correct popup's button, from a canvas position less the screen's centre, so it
  // depends on the centred panel in the same way.
  UI::Button* again = Button(panel, {.name = "PlayAgainBtn",
                                     .text = "Play again",
                                     .art = "Buttons/ButtonGreen",
                                     .fallback = kGreen,
                                     .textSize = 48,
                                     .at = kQuizPlayAgainCanvas - kScreenCentre,
                                     .box = {500, 140}});
  UI::Button* skip = Button(panel, {.name = "SkipBtn",
                                    .text = "Skip",
                                    .art = "Buttons/ButtonYellow",
                                    .fallback = kYellow,
                                    .textSize = 48,
                                    .textColor = kInk,
                                    .at = kQuizSkipCanvas - kScreenCentre,
                                    .box = {500, 140}});
  // The badge is a child of the skip button at its right end, from 155 to 225, inside the button's
  // 250.
  Icon(skip->gameObject(), {.name = "Ad", .art = "Slots/AdBadge", .at = {190, 0}, .box = {70, 54}});
  auto* popup = root.AddComponent<Popup>();
  popup->playAgainBtn = again;
  popup->skipBtn = skip;
}

template <class Manager>
void BuildQuizScene(eUIName menu) {
  // The order counts: services and templates have to be there before the canvas brings up the menu
  // by name. The manager is created last, when the canvas already exists.
  EnsureKeepAliveServices();
  Templates::RegisterScreenTemplates();
  Templates::RegisterFlowTemplates();
  Korvel::UIManager::RegisterEffectTemplates();
  // Holds the portrait setting for the life of the scene. The object belongs to the scene, so
  // unloading it turns the screen back however the player leaves.
  GameObject::Create("Orientation")->AddComponent<PortraitWhileAlive>();
  Templates::BuildSceneCamera();
  Templates::BuildSceneCanvas({menu});
  // The menu argument decides only the object's name here, and anything but the voice menu gets
  // the emoji name. The type comes from the template parameter, so the caller must pass a matching
  // pair.
  GameObject* go =
      GameObject::Create(menu == eUIName::GuessVoiceGameMenu ? "GuessVoiceGameManager" : "GuessEmojiGameManager");
  auto* manager = go->AddComponent<Manager>();
  // The manager's own source loops, unlike the one-shot sources of the voice menu and the correct
  // popup.
  manager->audioObjectController = AudioOn(go, true);
}

}  // namespace

// May be called more than once: the flag lets the templates be registered a single time, while
// UI::Install and the two scene registrations run on every call.
void RegisterQuizScenes() {
  static std::once_flag once;
  UI::Install();
  std::call_once(once, [] {
    Engine::Resources::RegisterTemplate(kVoiceMenu, BuildVoiceMenu);
    Engine::Resources::RegisterTemplate(kEmojiMenu, BuildEmojiMenu);
    // The correct and lose builders are instantiated once for each mode, so four popups come from
    // two functions; name and type must belong to the same mode.
    Engine::Resources::RegisterTemplate(kVoiceCorrect, BuildCorrect<GuessVoice::GuessVoiceCorrectPopup>);
    Engine::Resources::RegisterTemplate(kVoiceLose, BuildLose<GuessVoice::GuessVoiceLosePopup>);
    Engine::Resources::RegisterTemplate(kEmojiCorrect, BuildCorrect<GuessEmoji::GuessEmojiCorrectPopup>);
    Engine::Resources::RegisterTemplate(kEmojiLose, BuildLose<GuessEmoji::GuessEmojiLosePopup>);
  });
  // The manager type and the menu name are paired here and nowhere else. The scene argument is not
  // needed, as the builders create their objects through GameObject::Create.
  Engine::SceneManager::Register("GamePlayGuessVoice", [](Engine::Scene&) {
    BuildQuizScene<GuessVoice::GuessVoiceGameManager>(eUIName::GuessVoiceGameMenu);
  });
  Engine::SceneManager::Register("GamePlayGuessEmoji", [](Engine::Scene&) {
    BuildQuizScene<GuessEmoji::GuessEmojiGameManager>(eUIName::GuessEmojiGameMenu);
  });
}

}  // namespace Thrumbo

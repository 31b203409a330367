/*
 * Builds four screens in code and registers each builder under its template key, plus a remove-ads
 * strip that game screens add directly. Each builder lays out its objects with the ScreenKit
 * helpers, then adds the screen's component to the root and hands it pointers to the parts it
 * drives. The two popups start from BuildPopupShell and put their parts on the content panel it
 * answers, so these scale with the animation. Child order matters throughout: later siblings lie
 * over earlier ones, which is why dim layers come first and click blockers last.
 */
#include "Scenes/Templates/FlowScreens.h"

#include <mutex>

#include "Ads/CanvasDetechBanner.h"
#include "Ads/IngameRemoveBannerController.h"
#include "Canvas/AndroidBackButton.h"
#include "Canvas/PopupAnimatorController.h"
#include "Canvas/SafeArea.h"
#include "Canvas/ScreenKit.h"
#include "Flow/HomeMenu.h"
#include "Flow/PopupTutorial.h"
#include "Flow/RatePopup.h"
#include "Flow/SettingPopup.h"
#include "Flow/SplashMenu.h"
#include "Platform/Engine/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Scenes/Templates/PopupAnimation.h"
#include "Scenes/Templates/PubScaleCard.h"

namespace Thrumbo::Templates {
namespace {

using namespace Thrumbo::Kit;
using Engine::GameObject;

// A portrait backdrop covering the landscape screen: full width, its middle band showing; `centre` is the
// height (0 bottom … 1 top) of the picture that sits at the screen's centre.
void CoverBackdrop(GameObject* root, const std::string& art, float centre, Color fallback) {
  Panel(root, {.name = "BackdropColour", .color = fallback, .raycast = false, .stretch = true});
  // The box keeps a 1080 x 1920 picture's proportions at 1920 wide, making it about 3413 high, of
  // which a 1080-high screen shows some 32 %. The pivot puts the chosen height at the screen's
  // centre: with 0.55 the visible band runs from about 39 % to 71 % of the picture. Without the
  // art this panel is clear, so the plain colour behind it shows instead of a white sheet.
  Panel(root, {.name = "Backdrop",
               .art = art,
               .color = Art(art) ? Color::White() : Color::Clear(),
               .raycast = false,
               .at = {0, 0},
               .box = {1920, 1920 * 1920 / 1080.0f},
               .pivot = {0.5f, centre}});
}

void BuildSplashMenu(GameObject& root) {
  root.AddComponent<Engine::UI::RectTransform>()->Stretch();
  // The picture's title sits at 62 % of its height: keep it just above the centre.
  CoverBackdrop(&root, "Backgrounds/Splash", 0.55f, {0.29f, 0.20f, 0.62f, 1});
  Panel(&root, {.name = "LoadingBack",
                .art = "Panels/ProgressBack",
                .fallback = Color{0, 0, 0, 0.35f},
                .raycast = false,
                .anchor = {0.5f, 0},
                .at = {0, 170},
                .box = {900, 48}});
  // The pivot is on the left edge, so a change of width grows the bar rightwards from a fixed
  // start. It spans -442 to 442 inside a track of -450 to 450, which leaves 8 units at each end
  // and 7 above and below.
  Engine::UI::Image* fill = Panel(&root, {.name = "LoadingFill",
                                          .art = "Panels/ProgressFill",
                                          .fallback = kYellow,
                                          .raycast = false,
                                          .anchor = {0.5f, 0},
                                          .at = {-442, 170},
                                          .box = {884, 34},
                                          .pivot = {0, 0.5f}});
  // Sliced keeps the end caps in shape while the middle stretches; a plain stretched image would
  // squash them at small widths.
  fill->type = Engine::UI::Image::Type::Sliced;
  Engine::UI::Text* percent = Label(
      &root,
      {.name = "Percent", .text = "LOADING 0%", .size = 44, .anchor = {0.5f, 0}, .at = {0, 250}, .box = {900, 70}});
  auto* menu = root.AddComponent<SplashMenu>();
  menu->loadingFillImage = fill;
  // SplashMenu gets the rectangle as well as the image, since the bar's width belongs to the
  // rectangle.
  menu->loadingFillImageRect = fill->rectTransform();
  menu->percentTxt = percent;
}

// A theme card: the stage's picture in a frame, its name beneath; the whole card is the button.
Engine::UI::Button* ThemeCard(GameObject* parent, const std::string& name, const std::string& title,
                              const std::string& stage, Color accent, float x) {
  Engine::UI::Button* card =
      Button(parent, {.name = name, .art = "Panels/PopupSmall", .fallback = kCream, .at = {x, 10}, .box = {400, 330}});
  // With the picture present the tint is white, which leaves its colours alone; without it the
  // accent colour fills the frame, so the four cards can still be told apart.
  Icon(card->gameObject(), {.name = "Stage",
                            .art = "Backgrounds/" + stage,
                            .color = Art("Backgrounds/" + stage) ? Color::White() : accent,
                            .preserveAspect = false,
                            .at = {0, 38},
                            .box = {352, 198}});
  // Takes no pointer, so a press on the ribbon still reaches the card's button. It covers -150 to
  // -80, below the picture's lower edge at -61 and above the card's at -165.
  Panel(card->gameObject(),
        {.name = "Ribbon", .color = accent, .rounded = true, .raycast = false, .at = {0, -115}, .box = {352, 70}});
  const int size = title.size() > 12 ? 30 : 36;  // "Christmas Horror" fits the ribbon on one line
  Label(card->gameObject(), {.name = "Title", .text = title, .size = size, .at = {0, -115}, .box = {344, 64}});
  return card;
}

// The tutorial is a plain panel, not a popup shell: it has no animation and is shown by switching
// it on. It hangs under the root rather than the safe area, so its dim layer reaches the screen
// edges.
void BuildTutorial(GameObject* root) {
  GameObject* panel = Box(root, {.name = "Tutorial", .stretch = true})->gameObject();
  Panel(panel, {.name = "Dim", .color = kDim, .stretch = true});
  GameObject* card =
      Panel(panel, {.name = "Card", .art = "Panels/Popup", .fallback = kCream, .box = {1100, 640}})->gameObject();
  // The marker goes on the card, not on the stretched panel, so the area that counts as covering
  // an ad is the card's own 1100 x 640.
  AddNativeAdCover(card);
  Label(card, {.name = "Title", .text = "How to play", .size = 60, .color = kInk, .at = {0, 230}, .box = {900, 90}});
  Label(card, {.name = "Steps",
               .text = "Pick a stage, then drag characters onto its slots.\n"
                       "Every loop restarts at each bar, so they always play together.\n"
                       "Mute or solo a slot, or clear the stage to start over.\n"
                       "Record your mix (red button) or copy it as a code (ticket).\n"
                       "In the quiz, listen and tap the character you heard.",
               .size = 32,
               .color = kInk,
               .bold = false,
               .at = {0, 10},
               .box = {1000, 300}});
  Engine::UI::Button* close = Button(card, {.name = "CloseBtn",
                                            .text = "Got it",
                                            .art = "Buttons/ButtonGreen",
                                            .fallback = kGreen,
                                            .at = {0, -220},
                                            .box = {320, 110}});
  close->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();
  panel->AddComponent<PopupTutorial>()->btnClose = close;
  panel->SetActive(false);
}

// Content goes under SafeArea, so insets and the banner shift move it as one, while the backdrop,
// tutorial and click blocker sit on the root and cover the whole screen. HomeMenu is added partway
// through and its fields are filled as the buttons are made.
void BuildHomeMenu(GameObject& root) {
  root.AddComponent<Engine::UI::RectTransform>()->Stretch();
  CoverBackdrop(&root, "Backgrounds/Home", 0.6f, {0.62f, 0.42f, 0.93f, 1});
  GameObject* safe = Box(&root, {.name = "SafeArea", .stretch = true})->gameObject();
  safe->AddComponent<SafeArea>();
  // The layout moves up above a banner along the bottom edge (the taller of the networks' strips).
  safe->AddComponent<Korvel::Ads::CanvasDetechBanner>()->bottom = 145;

  Icon(safe, {.name = "Logo",
              .art = "Panels/Logo",
              .color = Art("Panels/Logo") ? Color::White() : kYellow,
              .anchor = {0.5f, 1},
              .at = {0, -135},
              .box = {630, 210}});

  GameObject* cards = Box(safe, {.name = "Cards", .at = {0, 0}, .box = {1800, 360}})->gameObject();
  auto* home = root.AddComponent<HomeMenu>();
  // The centres are 430 apart and each card is 400 wide, leaving gaps of 30. The row runs from
  // -845 to 845, inside the 1800-wide box; a fifth card or a wider one needs new positions.
  home->playGameBeatBtn = ThemeCard(cards, "CardNormal", "Beat", "StageNormal", kBlue, -645);
  home->btnNoenl = ThemeCard(cards, "CardChristmas", "Christmas", "StageChristmas", kGreen, -215);
  home->btnHorror = ThemeCard(cards, "CardHorror", "Horror", "StageHorror", kRed, 215);
  home->btnHorrorChistmas =
      ThemeCard(cards, "CardChristmasHorror", "Christmas Horror", "StageChristmasHorror", kPurple, 645);

  Engine::UI::Button* voice = Button(safe, {.name = "GuessVoiceBtn",
                                            .text = "Guess the voice",
                                            .art = "Buttons/ButtonYellow",
                                            .fallback = kYellow,
                                            .textSize = 44,
                                            .textColor = kInk,
                                            .anchor = {0.5f, 0},
                                            .at = {0, 115},  // the layout itself is inset above a banner
                                            .box = {640, 140}});
  Icon(voice->gameObject(), {.name = "Voice", .art = "Emoji/Voice", .at = {-250, 4}, .box = {96, 96}});
  home->guessVoiceBtn = voice;

  Engine::UI::Button* settings = Button(safe, {.name = "SettingBtn",
                                               .art = "Buttons/RoundBlue",
                                               .fallback = kBlue,
                                               .anchor = {1, 1},
                                               .at = {-110, -110},
                                               .box = {140, 140}});
  Icon(settings->gameObject(), {.name = "Gear", .art = "Icons/Settings", .at = {0, 4}, .box = {84, 84}});
  home->settingBtn = settings;

  Engine::UI::Button* help = Button(safe, {.name = "HelpBtn",
                                           .text = "?",
                                           .art = "Buttons/RoundYellow",
                                           .fallback = kYellow,
                                           .textSize = 72,
                                           .textColor = kInk,
                                           .anchor = {0, 1},
                                           .at = {110, -110},
                                           .box = {140, 140}});

  // The PubScale card, in the top band between the logo and the settings button (the bottom belongs to the
  // banners); a popup whose corner reaches into it hides it.
  BuildPubScaleCard(safe, {.anchor = {1, 1}, .at = {-415, -160}});

  // Where a native ad sits on the phone; empty on the desktop, hidden with remove-ads.
  home->nativeObj = Box(safe, {.name = "NativeAd", .anchor = {0.5f, 0}, .at = {0, 40}, .box = {900, 60}})->gameObject();

  BuildTutorial(&root);
  // The name must stay the one BuildTutorial gives its panel, and that call must come first: the
  // help button's handler uses this pointer without a check.
  GameObject* tutorial = root.Find("Tutorial");
  help->onClick.AddListener([tutorial] { tutorial->SetActive(true); });

  // Over everything: once a mode is chosen, no second choice until the next scene replaces this one.
  GameObject* blocker = Panel(&root, {.name = "BlockClick", .color = Color::Clear(), .stretch = true})->gameObject();
  // Built last so it lies over the tutorial too, and off at first because an active one would take
  // every click on the screen.
  blocker->SetActive(false);
  home->blockClickObj = blocker;
}

// The parts of one settings row that SettingPopup needs afterwards; the objects themselves belong
// to the row's place in the scene tree.
struct SettingRow {
  Engine::UI::Button* button;
  Engine::UI::Image* icon;
  Engine::UI::Text* state;
};

// The whole row is one button, so a press anywhere on it toggles. The name is aligned left and the
// state right, which keeps them apart although their boxes overlap between 110 and 160. The icon
// and "ON" are only starting values.
SettingRow BuildRow(GameObject* panel, const std::string& name, const std::string& title, const std::string& iconArt,
                    float y) {
  Engine::UI::Button* button =
      Button(panel, {.name = name, .art = "Buttons/ButtonGreen", .fallback = kGreen, .at = {0, y}, .box = {640, 130}});
  Engine::UI::Image* icon =
      Icon(button->gameObject(), {.name = "Icon", .art = iconArt, .at = {-230, 4}, .box = {84, 84}});
  Label(button->gameObject(),
        {.name = "Name", .text = title, .size = 44, .align = Align::MiddleLeft, .at = {10, 4}, .box = {300, 80}});
  Engine::UI::Text* state =
      Label(button->gameObject(),
            {.name = "State", .text = "ON", .size = 44, .align = Align::MiddleRight, .at = {200, 4}, .box = {180, 80}});
  return {button, icon, state};
}

// SettingPopup is added after the shell and after all its parts exist. It receives both the on and
// the off sprite for each icon and for the row background, so a change of state needs no lookup of
// art.
void BuildSettingPopup(GameObject& root) {
  Engine::UI::RectTransform* content = BuildPopupShell(root, "Panels/Popup", {900, 860});
  GameObject* panel = content->gameObject();
  AddNativeAdCover(panel);
  Label(panel, {.name = "Title", .text = "Settings", .size = 64, .color = kInk, .at = {0, 330}, .box = {700, 100}});
  // Rows are 155 apart and 130 high, leaving gaps of 25. They fill 235 down to -205, between the
  // title's lower edge at 280 and the version text's upper edge at -275.
  SettingRow music = BuildRow(panel, "MusicBtn", "Music", "Icons/MusicOn", 170);
  SettingRow sound = BuildRow(panel, "SoundBtn", "Sound", "Icons/SoundOn", 15);
  SettingRow vibration = BuildRow(panel, "VibrationBtn", "Vibration", "Icons/VibrationOn", -140);
  Engine::UI::Text* version = Label(panel, {.name = "Version",
                                            .text = "Version",
                                            .size = 30,
                                            .color = kInk,
                                            .bold = false,
                                            .at = {0, -300},
                                            .box = {700, 50}});
  // Centred near the panel's corner, the cross reaches 10 units past its right and top edges (460
  // against 450, 440 against 430).
  Engine::UI::Button* close = Button(
      panel, {.name = "CloseBtn", .art = "Buttons/RoundRed", .fallback = kRed, .at = {400, 380}, .box = {120, 120}});
  Icon(close->gameObject(), {.name = "Cross", .art = "Icons/Cross", .at = {0, 4}, .box = {64, 64}});
  close->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();
  // Every scene is landscape on the desktop: the landscape place is the centre too.
  Engine::UI::RectTransform* horizontal = Box(&root, {.name = "Horizontal", .box = {900, 860}});

  auto* popup = root.AddComponent<SettingPopup>();
  popup->musicBtn = music.button;
  popup->soundBtn = sound.button;
  popup->vibrationBtn = vibration.button;
  popup->closeBtn = close;
  popup->musicTitleTxt = music.state;
  popup->soundTitleTxt = sound.state;
  popup->vibrationTitleTxt = vibration.state;
  popup->musicIconImg = music.icon;
  popup->soundIconImg = sound.icon;
  popup->vibrationIconImg = vibration.icon;
  // The row background is the Image on the button's own object, not the child icon, so the lookup
  // must not search the children.
  popup->musicBgImg = music.button->gameObject()->GetComponent<Engine::UI::Image>();
  popup->soundBgImg = sound.button->gameObject()->GetComponent<Engine::UI::Image>();
  popup->vibrationBgImg = vibration.button->gameObject()->GetComponent<Engine::UI::Image>();
  popup->versionTxt = version;
  popup->musicOnSprite = Art("Icons/MusicOn");
  popup->musicOffSprite = Art("Icons/MusicOff");
  popup->soundOnSprite = Art("Icons/SoundOn");
  popup->soundOffSprite = Art("Icons/SoundOff");
  popup->vibrationOnSprite = Art("Icons/VibrationOn");
  popup->vibrationOffSprite = Art("Icons/VibrationOff");
  popup->bgOnSprite = Art("Buttons/ButtonGreen");
  popup->bgOffSprite = Art("Buttons/ButtonRed");
  // The panel the open and close clips scale is the same one handed over as content.
  popup->content = content;
  popup->tfHorizontal = horizontal;
}

// There is no close cross: the popup is left through one of its two answers.
void BuildRatePopup(GameObject& root) {
  Engine::UI::RectTransform* content = BuildPopupShell(root, "Panels/Popup", {900, 700});
  GameObject* panel = content->gameObject();
  AddNativeAdCover(panel);
  Label(panel,
        {.name = "Title", .text = "Enjoying Thrumbo?", .size = 60, .color = kInk, .at = {0, 240}, .box = {800, 100}});
  Label(panel, {.name = "Message",
                .text = "Tell us how many stars it deserves",
                .size = 34,
                .color = kInk,
                .bold = false,
                .at = {0, 150},
                .box = {800, 60}});
  // The stars are decoration, not buttons. Taking 2 from the index centres the row: the five sit
  // at -260, -130, 0, 130 and 260, with gaps of 20.
  for (int i = 0; i < 5; ++i)
    Icon(panel, {.name = "Star" + std::to_string(i + 1),
                 .art = "Icons/Star",
                 .color = kYellow,
                 .at = {(i - 2) * 130.0f, 20},
                 .box = {110, 110}});
  Engine::UI::Button* some = Button(panel, {.name = "OneToFourStarBtn",
                                            .text = "1 to 4 stars",
                                            .art = "Buttons/ButtonBlue",
                                            .fallback = kBlue,
                                            .at = {-200, -200},
                                            .box = {340, 120}});
  Engine::UI::Button* five = Button(panel, {.name = "FiveStarBtn",
                                            .text = "5 stars",
                                            .art = "Buttons/ButtonGreen",
                                            .fallback = kGreen,
                                            .at = {200, -200},
                                            .box = {340, 120}});
  // The back key is tied to the lower answer, so backing out never counts as five stars.
  some->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();
  auto* popup = root.AddComponent<RatePopup>();
  popup->oneToFourStarBtn = some;
  popup->fiveStarBtn = five;
}

}  // namespace

// The controller goes on the parent, because the panel is switched off here and a component on it
// would go off too. Each call adds another strip and controller, so a screen calls this once.
Korvel::Ads::IngameRemoveBannerController* BuildRemoveBannerStrip(GameObject* parent) {
  // The panel spans the bottom edge; the strip inside it sits at the banner's height while a banner is up.
  Engine::UI::RectTransform* panel =
      Box(parent, {.name = "MainBannerPanel", .anchor = {0.5f, 0}, .box = {0, 0}, .pivot = {0.5f, 0}});
  // With the anchors at both ends of the bottom edge, the width of 0 means no difference from the
  // parent's width, so the panel spans it at any window size. The strip below does the same inside
  // the panel.
  panel->SetAnchors({0, 0}, {1, 0});
  Engine::UI::Image* strip = Panel(panel->gameObject(), {.name = "RemoveBannerStrip",
                                                         .color = Color{0, 0, 0, 0.45f},
                                                         .raycast = false,  // the screen beneath stays usable
                                                         .anchor = {0.5f, 0},
                                                         .box = {0, 56},
                                                         .pivot = {0.5f, 0}});
  strip->rectTransform()->SetAnchors({0, 0}, {1, 0});
  // Held to the strip's right end: centred 150 in and 260 wide, it stops 20 short of the edge. At
  // 48 high it leaves 4 above and below in the 56-high strip.
  Engine::UI::Button* button = Button(strip->gameObject(), {.name = "RemoveBannerBtn",
                                                            .text = "Remove ads",
                                                            .art = "Buttons/ButtonYellow",
                                                            .fallback = kYellow,
                                                            .textSize = 30,
                                                            .textColor = kInk,
                                                            .anchor = {1, 0.5f},
                                                            .at = {-150, 0},
                                                            .box = {260, 48}});
  auto* controller = parent->AddComponent<Korvel::Ads::IngameRemoveBannerController>();
  controller->removeBannerBtn = button;
  controller->mainBannerPanelObj = panel->gameObject();
  controller->childRectTrans = strip->rectTransform();
  panel->gameObject()->SetActive(false);
  return controller;
}

// The once flag makes repeated or simultaneous calls register the four a single time. Should a
// registration throw, the flag stays unset and the next call starts again from the first. The
// builders are private to this file, so a new screen needs a line here to be reachable.
void RegisterFlowTemplates() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Resources::RegisterTemplate(kSplashMenu, BuildSplashMenu);
    Engine::Resources::RegisterTemplate(kHomeMenu, BuildHomeMenu);
    Engine::Resources::RegisterTemplate(kSettingPopup, BuildSettingPopup);
    Engine::Resources::RegisterTemplate(kRatePopup, BuildRatePopup);
  });
}

}  // namespace Thrumbo::Templates

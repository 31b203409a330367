/*
 * Builds the beat stage in code: the menu, its seven character slots, the picker items, the mix
 * controls and the popups. Registration only stores builders under names; when the scene loads, it
 * brings up the services, registers the shared templates and hands the menu's name to the canvas.
 * The menu builder then creates the widgets and stores references to them in the components that
 * drive them, so almost no behaviour lives here. Siblings are drawn in creation order, so the
 * order of the building calls is also the layering. Positions are canvas units from the header,
 * which input scripts rely on too.
 */
#include "Scenes/GamePlayBeatScene.h"

#include <string>

#include "Ads/CanvasDetechBanner.h"
#include "Animation/SpineUIAnimationController.h"
#include "Audio/AudioObjectController.h"
#include "Beat/BeatKeyboardPlay.h"
#include "Beat/CharacterBeatUIController.h"
#include "Beat/DragBeatItemController.h"
#include "Beat/GameBeatMenu.h"
#include "Beat/MixPanel.h"
#include "Beat/MixRecorder.h"
#include "Beat/SelectBeatItemUIController.h"
#include "Beat/ThrumboBeatGameManager.h"
#include "Canvas/AndroidBackButton.h"
#include "Canvas/FitInParent.h"
#include "Canvas/ScreenKit.h"
#include "Foundation/DontDestroy.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Skeleton/UISkeleton.h"
#include "Platform/UI/UI.h"
#include "Scenes/SplashScene.h"
#include "Scenes/Templates/FlowScreens.h"
#include "Scenes/Templates/SceneCanvas.h"
#include "Scenes/Templates/ScreenTemplates.h"

namespace Thrumbo {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using Korvel::SpineAnimation::SpineUIAnimationController;
namespace UI = Engine::UI;

// These names tie registration to use: the item's name is also handed to the menu as
// selectBeatItemTemplate, so both sides must go through the constant.
constexpr const char* kMenuTemplate = "Screens/GameBeatMenu";
constexpr const char* kItemTemplate = "Widgets/SelectBeatItem";
// With this anchor, a child of a full-size parent is placed in plain canvas units, y up, which is
// how the header's constants are written.
constexpr Vec2 kBottomLeft{0, 0};
constexpr float kSkeletonScale = 0.8f;
constexpr Color kSelectionColour{1.0f, 0.86f, 0.25f, 1};

// A rectangle drawn as four thin bars: the keyboard's selection and highlight frames (hidden at first).
GameObject* Frame(GameObject* parent, const std::string& name, Vec2 size, float thickness) {
  // The frame is an empty box with the bars as children, so a single SetActive on the returned
  // object shows or hides the whole outline.
  GameObject* frame = Kit::Box(parent, {.name = name, .box = size})->gameObject();
  const Vec2 half{size.x / 2, size.y / 2};
  // Each bar is moved inward by half its thickness, so the outline's outer edge lies exactly on
  // the box. For a slot's 262x511 selection frame with thickness 6, the top bar is centred at
  // 255.5 - 3 = 252.5 and ends at 255.5.
  const std::pair<Vec2, Vec2> bars[] = {{{0, half.y - thickness / 2}, {size.x, thickness}},
                                        {{0, -half.y + thickness / 2}, {size.x, thickness}},
                                        {{-half.x + thickness / 2, 0}, {thickness, size.y}},
                                        {{half.x - thickness / 2, 0}, {thickness, size.y}}};
  // The bars take no pointer hits, so a frame lying over a slot or an item does not steal the drop
  // or tap meant for what is under it.
  for (const auto& [at, extent] : bars)
    Kit::Panel(frame, {.name = "Bar", .color = kSelectionColour, .raycast = false, .at = at, .box = extent});
  frame->SetActive(false);
  return frame;
}

// Makes one figure that stands on the bottom centre of its parent. The data may be null, when no
// default figure could be found, and is passed on as it is.
Skeletal::UISkeleton* SkeletonIn(GameObject* parent, const std::string& name,
                                 const std::shared_ptr<const Skeletal::SkeletonData>& data) {
  UI::RectTransform* rt = Kit::Box(parent, {.name = name, .anchor = {0.5f, 0}, .box = {10, 10}, .pivot = {0.5f, 0}});
  // The pivot is at the bottom centre, so scaling shrinks the figure towards its feet and it keeps
  // standing on the same spot.
  rt->transform().localScale = {kSkeletonScale, kSkeletonScale, 1};
  auto* skeleton = rt->gameObject()->AddComponent<Skeletal::UISkeleton>();
  skeleton->skeletonData = data;
  skeleton->initialSkinName = "default";
  // The figure is only a picture: pointer hits go through it to the slot's own image, which has to
  // receive the drops.
  skeleton->raycastTarget = false;
  return skeleton;
}

// Builds one slot from the outside in: picture and trigger, sound, selection frame, the two
// figures, the buttons and the badge, storing each in the slot component. The index sets both name
// and place: slot 0 is centred at 960 - 3 * 264 = 168 and slot 6 at 1752. The 246-wide slots
// therefore stand 18 apart.
CharacterBeatUIController* BuildSlot(GameObject* stage, int index, bool horror,
                                     const std::shared_ptr<const Skeletal::SkeletonData>& emptyFigure) {
  // The slot's own picture is what a drop hits: the slot component sits on it.
  UI::Image* back = Kit::Panel(stage, {.name = "Slot" + std::to_string(index),
                                       .art = horror ? "Slots/StageSlotHorror" : "Slots/StageSlot",
                                       .fallback = Color{1, 1, 1, 0.12f},
                                       .anchor = kBottomLeft,
                                       .at = SlotCanvas(index),
                                       .box = kSlotSize});
  GameObject* go = back->gameObject();
  // The trigger is on the same object as the image, because that is the object the pointer events
  // reach.
  auto* trigger = go->AddComponent<UI::EventTrigger>();

  auto* source = go->AddComponent<Engine::AudioSource>();
  // A slot makes no sound by itself when it becomes active; playback starts through the audio
  // controller.
  source->SetPlayOnAwake(false);
  source->SetBindToGameTime(true);  // the bar clock and its grid run on game time
  auto groups = Engine::AudioMixer::Main().FindMatchingGroups("Master/SoundFX");
  // If the mixer has no such group, the source keeps its default output, so the slot is still
  // built and playable without the routing.
  if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
  auto* audio = go->AddComponent<Korvel::Audio::AudioObjectController>();
  audio->audioSource = source;

  auto* slot = go->AddComponent<CharacterBeatUIController>();
  slot->audioObjectController = audio;
  slot->mainEventTrigger = trigger;
  // The frame is 16 larger than the slot each way, so it stands out 8 units on every side.
  // Neighbouring slots are 18 apart, which leaves 2 units between two frames shown side by side.
  slot->selectionObj = Frame(go, "Selection", {kSlotSize.x + 16, kSlotSize.y + 16}, 6);

  UI::RectTransform* figure = Kit::Box(go, {.name = "Character",
                                            .at = {0, CharacterBeatUIController::kRestY},
                                            .box = {kSlotSize.x, 10},
                                            .pivot = {0.5f, 0}});
  // Both figures hang under this one rect, so moving it moves them together. Its pivot is at the
  // bottom, which puts the feet at kRestY.
  slot->characterSpineRect = figure;
  auto* main = SkeletonIn(figure->gameObject(), "Main", emptyFigure);
  // Grey is created after Main and so is drawn over it. Both get the same data, scale and anchor,
  // so the two figures coincide; each has its own animation controller, and they stay matched only
  // if both are driven alike.
  auto* fake = SkeletonIn(figure->gameObject(), "Grey", emptyFigure);
  fake->color = CharacterBeatUIController::kClearGrey.ToColor();
  auto* mainController = main->gameObject()->AddComponent<SpineUIAnimationController>();
  mainController->spineSkeleton = main;
  auto* fakeController = fake->gameObject()->AddComponent<SpineUIAnimationController>();
  fakeController->spineSkeleton = fake;
  slot->spineUIAnimationController = mainController;
  slot->spineUIAnimationControllerFake = fakeController;

  // The buttons hang below the picture: their centre is 290 under the slot's, at canvas y 348, and
  // they reach from 315 to 381, while the slot ends at 390.5 and the picker at 300.
  GameObject* controls =
      Kit::Box(go, {.name = "Controls", .at = {0, kSlotButtonDy}, .box = {3 * kSlotButtonDx, 66}})->gameObject();
  slot->controlObj = controls;
  // The last two parameters are references to the slot's own fields, so each call creates a button
  // and stores it and its icon in the slot.
  auto button = [&](const char* name, float dx, const char* icon, Engine::Ref<UI::Button>& btn,
                    Engine::Ref<UI::Image>& img) {
    UI::Button* b = Kit::Button(controls, {.name = name,
                                           .art = "Buttons/RoundDark",
                                           .fallback = Color{0.2f, 0.2f, 0.3f, 1},
                                           .at = {dx, 0},
                                           .box = {66, 66}});
    btn = b;
    img = Kit::Icon(b->gameObject(), {.name = "Icon", .art = icon, .box = {40, 40}});
  };
  // The offsets -75, 0 and 75 must agree with SlotButtonWindow, which uses (button - 1) *
  // kSlotButtonDx. Slot 0's mute button is at canvas (93, 348), which is window (62, 488). The
  // buttons are 66 wide, so 9 units stay free between them.
  button("Sound", -kSlotButtonDx, "Icons/SoundOn", slot->soundBtn, slot->soundIconImg);
  button("Headphone", 0, "Icons/HeadphoneOn", slot->headphoneBtn, slot->headphoneIconImg);
  button("Remove", kSlotButtonDx, "Icons/Cross", slot->xBtn, slot->xIconImg);
  // Both pictures of each pair are kept on the slot for swapping later. The buttons above start
  // with the "on" pictures, which fits a slot that is neither muted nor soloing.
  slot->soundOnSprite = Kit::Art("Icons/SoundOn");
  slot->soundOffSprite = Kit::Art("Icons/SoundOff");
  slot->headphoneOnSprite = Kit::Art("Icons/HeadphoneOn");
  slot->headphoneOffSprite = Kit::Art("Icons/HeadphoneOff");
  controls->SetActive(false);

  // Muted: a crossed speaker; soloing: a star. Shapes, so the states read without colour.
  UI::Image* badge =
      Kit::Icon(go, {.name = "StateBadge", .at = {kSlotSize.x / 2 - 40, kSlotSize.y / 2 - 40}, .box = {64, 64}});
  // The badge is built without art and hidden: one image serves both states, and its sprite has to
  // be set from the two below before it is shown.
  badge->gameObject()->SetActive(false);
  slot->stateBadgeImg = badge;
  slot->mutedBadgeSprite = Kit::Art("Icons/SoundOff");
  slot->soloBadgeSprite = Kit::Art("Icons/Star");
  return slot;
}

// Builds one picker item on the object it is given. The background, lock and ad badge belong to
// the root and stay in the grid cell; only the "Drag" child, which holds the icon, is made to
// move.
void BuildItem(GameObject& root) {
  auto* rt = root.AddComponent<UI::RectTransform>();
  rt->SetSizeDelta(kPickerCell);
  auto* bg = root.AddComponent<UI::Image>();
  bg->sprite = Kit::Art("Slots/PickerItem");
  // White leaves the art's own colours unchanged. Without art, a faint white rectangle still shows
  // where the cell is.
  bg->color = bg->sprite ? Color::White() : Color{1, 1, 1, 0.2f};
  auto* btn = root.AddComponent<UI::Button>();
  btn->targetGraphic = bg;
  auto* item = root.AddComponent<SelectBeatItemUIController>();
  item->bgImg = bg;
  item->mainBtn = btn;
  // The draggable visual carries the icon: it floats above everything while dragged.
  UI::Image* visual =
      Kit::Panel(&root, {.name = "Drag", .color = Color{1, 1, 1, 0}, .box = {kPickerCell.x - 12, kPickerCell.y - 12}});
  UI::Image* icon = Kit::Icon(visual->gameObject(), {.name = "Icon", .box = {kPickerCell.x - 24, kPickerCell.y - 16}});
  item->iconImg = icon;
  // The drag component sits on the child and not on the root, because the grid places the roots:
  // the cell keeps its position while the visual travels.
  auto* drag = visual->gameObject()->AddComponent<DragBeatItemController>();
  drag->selectBeatItemUIController = item;
  drag->rectrans = visual->rectTransform();
  drag->bgImage = visual;
  // The lock and the ad badge are created after the visual, so they are drawn over the icon. They
  // sit in opposite top corners, the lock centred at (-60, 39) and the badge at (58, 43), so both
  // can show at once.
  UI::Image* lock = Kit::Icon(
      &root,
      {.name = "Lock", .art = "Icons/Lock", .at = {-kPickerCell.x / 2 + 24, kPickerCell.y / 2 - 24}, .box = {40, 40}});
  item->lockObj = lock->gameObject();
  UI::Image* ad = Kit::Icon(
      &root,
      {.name = "Ad", .art = "Slots/AdBadge", .at = {kPickerCell.x / 2 - 26, kPickerCell.y / 2 - 20}, .box = {44, 34}});
  item->iconAdObj = ad->gameObject();
  item->highlightObj = Frame(&root, "Highlight", {kPickerCell.x + 10, kPickerCell.y + 10}, 5);
}

// Creates a round top bar button and stores it in the caller's field through the last parameter.
// The buttons are 108 wide, so places on the bar must be at least that far apart: home at 84
// covers 30 to 138, and the tutorial button at 210 starts at 156.
void TopButton(GameObject* parent, const char* name, const char* icon, Vec2 at, Engine::Ref<UI::Button>& out) {
  UI::Button* b = Kit::Button(parent, {.name = name,
                                       .art = "Buttons/RoundBlue",
                                       .fallback = Kit::kBlue,
                                       .anchor = kBottomLeft,
                                       .at = at,
                                       .box = {108, 108}});
  Kit::Icon(b->gameObject(), {.name = "Icon", .art = icon, .box = {62, 62}});
  out = b;
}

// Record, share and paste sit in the top bar, between its buttons and the bar progress: the banner layouts
// move the stage and the picker, never the top bar, so they overlap nothing in either.
// The mix controls sit in the top bar, under the stage's overlays (the tutorial, the interstitial countdown).
MixPanel* BuildMixButtons(GameObject& root, GameBeatMenu* menu) {
  // The panel lives on the menu's root object. Its buttons arrive in two steps, record, share and
  // paste here and the popups' buttons in BuildMixPopups, so it is complete only after both calls.
  auto* panel = root.AddComponent<MixPanel>();
  panel->menu = menu;
  panel->recorder = root.AddComponent<MixRecorder>();
  // Record: the red dot every recorder has. Share: a ticket, for the code it hands out.
  TopButton(&root, "Record", "", kRecordCanvas, panel->recordBtn);
  // The icon is found by the name TopButton gives it. If that name changes there, this finds
  // nothing and the button is left without its dot, with no error.
  if (GameObject* icon = panel->recordBtn->gameObject()->Find("Icon"))
    if (auto* dot = icon->GetComponent<UI::Image>()) {
      dot->sprite = Kit::DiscShape();
      dot->color = Kit::kRed;
      dot->rectTransform()->SetSizeDelta({48, 48});
    }
  TopButton(&root, "Share", "Icons/Ticket", kShareCanvas, panel->shareBtn);
  // The paste box is 330 wide around x 440, so it covers 275 to 605, between the tutorial button
  // (up to 264) and the progress frame (from 622).
  UI::Button* paste = Kit::Button(&root, {.name = "PasteBox",
                                          .art = "Buttons/RoundDark",
                                          .fallback = Color{0.2f, 0.2f, 0.3f, 1},
                                          .rounded = true,
                                          .anchor = kBottomLeft,
                                          .at = kPasteCanvas,
                                          .box = kPasteSize});
  // The label is kept along with the button, so the panel can replace the prompt text.
  panel->pasteBtn = paste;
  panel->pasteTxt =
      Kit::Label(paste->gameObject(),
                 {.name = "Text", .text = "Paste a mix code", .size = 23, .box = {kPasteSize.x - 20, kPasteSize.y}});
  return panel;
}

// The mix's popups, over the overlays like the other popups.
void BuildMixPopups(GameObject& root, MixPanel* panel) {
  // Returns the card, as that is where the contents go, but the dimmed background is the object to
  // show and hide. Callers reach it as the card's parent, so the card must stay a direct child of
  // it.
  auto popup = [&](const char* name, const char* title, Vec2 box) {
    UI::Image* dim = Kit::Panel(&root, {.name = name, .color = Kit::kDim, .stretch = true});
    UI::Image* card = Kit::Panel(dim->gameObject(),
                                 {.name = "Card", .color = Color{0.16f, 0.14f, 0.3f, 1}, .rounded = true, .box = box});
    Kit::Label(card->gameObject(),
               {.name = "Title", .text = title, .size = 52, .at = {0, box.y / 2 - 70}, .box = {box.x - 40, 90}});
    // Hiding the background hides the card and all that is added to it later, so the popup can be
    // filled while inactive.
    dim->gameObject()->SetActive(false);
    return card->gameObject();
  };
  auto choice = [](GameObject* parent, const char* name, const char* text, Vec2 at, Color color,
                   Engine::Ref<UI::Button>& out) {
    // The choices are 220 wide. At x -250, 0 and 250 they leave gaps of 30 and reach to 360 on
    // either side, inside the 820-wide card's 410.
    out =
        Kit::Button(parent, {.name = name, .text = text, .color = color, .rounded = true, .at = at, .box = {220, 110}});
  };
  GameObject* record = popup("RecordChoice", "Record the next", {820, 400});
  panel->recordChoiceObj = record->parent();
  choice(record, "Bars4", "4 bars", {-250, -10}, Kit::kBlue, panel->bars4Btn);
  choice(record, "Bars8", "8 bars", {0, -10}, Kit::kBlue, panel->bars8Btn);
  choice(record, "Bars16", "16 bars", {250, -10}, Kit::kBlue, panel->bars16Btn);
  choice(record, "RecordClose", "Cancel", {0, -140}, Kit::kRed, panel->recordCloseBtn);
  // Gives the popup a way out by the back key, through its Cancel button.
  panel->recordCloseBtn->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();
  GameObject* ask = popup("ContinueMix", "Continue your mix?", {820, 360});
  panel->continueObj = ask->parent();
  choice(ask, "ContinueNo", "No", {-150, -60}, Kit::kRed, panel->continueNoBtn);
  choice(ask, "ContinueYes", "Yes", {150, -60}, Kit::kGreen, panel->continueYesBtn);
}

// Layers the whole menu from back to front: backgrounds, waves, stage and picker, top bar, banner
// strip, overlays, popups and toasts. Moving a block changes what covers what. The theme is read
// once, while building, so stateSelect has to be set before the scene loads.
void BuildMenu(GameObject& root) {
  root.AddComponent<UI::RectTransform>()->Stretch();
  auto* menu = root.AddComponent<GameBeatMenu>();
  // Both horror themes share the dark slot art; the flag chooses nothing else here.
  const bool horror = GameData::stateSelect == StateGame::Horror || GameData::stateSelect == StateGame::ChristmasHorror;

  // One background per theme; the menu shows the theme's own when it starts.
  const std::pair<StateGame, const char*> backgrounds[] = {
      {StateGame::Nomal, "Backgrounds/StageNormal"},
      {StateGame::Christmas, "Backgrounds/StageChristmas"},
      {StateGame::ChristmasHorror, "Backgrounds/StageChristmasHorror"},
      {StateGame::Horror, "Backgrounds/StageHorror"}};
  for (const auto& [state, art] : backgrounds) {
    UI::Image* image = Kit::Panel(&root, {.name = std::string("Background") + Engine::EnumName(state),
                                          .art = art,
                                          .fallback = Color{0.12f, 0.09f, 0.22f, 1},
                                          .raycast = false,
                                          .stretch = true});
    auto* marker = image->gameObject()->AddComponent<TypeBackGround>();
    // The marker records which theme the picture belongs to, so the menu can pick by state and not
    // by position in the list.
    marker->state = state;
    menu->typebackGround.emplace_back(marker);
    // All four backgrounds start hidden. They fill the same area, so the last one would cover the
    // others if they were left on.
    image->gameObject()->SetActive(false);
  }

  // Mode decorations: a sound wave over the stage, white in the normal mode, red in the horror mode.
  UI::Image* wave = Kit::Panel(&root, {.name = "NormalWave",
                                       .art = "Panels/SoundWave",
                                       .color = {1, 1, 1, 0.5f},
                                       .raycast = false,
                                       .anchor = kBottomLeft,
                                       .at = {960, 930},
                                       .box = {900, 70}});
  // The two waves take up the same rectangle and go into separate lists, so that each can be
  // switched with its mode.
  menu->normalObj.emplace_back(wave->gameObject());
  UI::Image* redWave = Kit::Panel(&root, {.name = "HorrorWave",
                                          .art = "Panels/SoundWave",
                                          .color = {1, 0.2f, 0.2f, 0.8f},
                                          .raycast = false,
                                          .anchor = kBottomLeft,
                                          .at = {960, 930},
                                          .box = {900, 70}});
  menu->horrorObj.emplace_back(redWave->gameObject());

  // The stage and the picker, as one layout: while a banner takes the bottom (with the strip above it) they
  // shrink together into the room left under the top bar, so every slot, button and item stays reachable.
  GameObject* playArea = Kit::Box(&root, {.name = "PlayArea", .stretch = true})->gameObject();
  // The area's bottom is raised by 145 + 56 = 201 while a banner shows. The top bar hangs on the
  // root and not on this area, so it does not move.
  playArea->AddComponent<Korvel::Ads::CanvasDetechBanner>()->bottom = kBannerRoom;
  // Anchor and pivot are both at the bottom centre, so when the content shrinks it stays centred
  // and keeps resting on the lower edge.
  UI::RectTransform* content = Kit::Box(playArea, {.name = "PlayContent", .anchor = {0.5f, 0}, .pivot = {0.5f, 0}});
  auto* fit = content->gameObject()->AddComponent<FitInParent>();
  fit->designSize = {1920, kPlayContentHeight};
  // Keeps 1080 - 950 = 130 units free for the top bar. With a banner, 950 - 201 = 749 units remain
  // for a layout 890 high, so it is scaled to about 0.84.
  fit->reserveTop = 1080 - kPlayContentTop;
  GameObject* stage = Kit::Box(content->gameObject(), {.name = "Stage", .stretch = true})->gameObject();
  GameConfig* config = GameConfig::Instance();
  // Either lookup may come back null, and emptyFigure is then null too: the slots are still built,
  // with no skeleton data in their figures.
  auto table = config ? config->CharacterResourceData.Get() : nullptr;
  auto emptyFigure = table ? table->DefaultDataAsset.Get() : nullptr;
  // The key is the slot index, counted from the left, the same number SlotCanvas takes.
  for (int i = 0; i < kStageSlots; ++i)
    menu->listCharacterBeatUIControl.Add(i, BuildSlot(stage, i, horror, emptyFigure));

  // The picker: a plain bar (the theme tints it) holding the grid of items.
  UI::Image* bottom = Kit::Panel(content->gameObject(),
                                 {.name = "Picker", .anchor = kBottomLeft, .at = {960, 150}, .box = {1920, 300}});
  menu->img_Bot = bottom;
  // With ten columns this is 10 * 168 + 9 * 18 = 1842, which fits the 1920-wide bar with 39 left
  // on each side. The height covers two rows: 2 * 126 + 14 = 266.
  const float width = kPickerColumns * kPickerCell.x + (kPickerColumns - 1) * kPickerSpacing.x;
  const float height = 2 * kPickerCell.y + kPickerSpacing.y;
  // The vertical place is worked back from the first row's centre: 220 + 63 - 133 = 150, so the
  // grid covers 17 to 283 in the 300-high bar. The rows then lie at 220 and 80, as
  // PickerItemCanvas computes them; a change to one must be made in the other.
  UI::RectTransform* items = Kit::Box(bottom->gameObject(), {.name = "Items",
                                                             .anchor = {0.5f, 0},
                                                             .at = {0, kPickerRow0Y + kPickerCell.y / 2 - height / 2},
                                                             .box = {width, height}});
  auto* grid = items->gameObject()->AddComponent<UI::GridLayoutGroup>();
  grid->cellSize = kPickerCell;
  grid->spacing = kPickerSpacing;
  grid->constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kPickerColumns;
  menu->posSpawnSelectBeatItem = items->gameObject();
  menu->gridLayoutGroup = grid;
  // Only the template's name is passed on; the items themselves are not created here.
  menu->selectBeatItemTemplate = kItemTemplate;

  // The top bar: back home, tutorial, the bar progress, replay (clear the stage) and settings.
  TopButton(&root, "BackHome", "Icons/Home", kBackHomeCanvas, menu->backHomeBtn);
  TopButton(&root, "Tutorial", "Icons/Hint", kTutorialCanvas, menu->btnTutorial);
  TopButton(&root, "Replay", "Icons/Trash", kReplayCanvas, menu->replayBeatBtn);
  TopButton(&root, "Settings", "Icons/Settings", kSettingsCanvas, menu->settingBtn);
  // The frame is 16 larger than the bar inside it, which gives an even border of 8 units.
  UI::Image* frame = Kit::Panel(&root, {.name = "Endurance",
                                        .rounded = true,
                                        .raycast = false,
                                        .anchor = kBottomLeft,
                                        .at = kProgressCanvas,
                                        .box = {kProgressSize.x + 16, kProgressSize.y + 16}});
  menu->img_Endurance = frame;
  menu->enduraceReplayImg = Kit::Bar(
      frame->gameObject(),
      {.name = "Progress", .value = 0, .color = {1, 1, 1, 0.95f}, .back = {0, 0, 0, 0.45f}, .box = kProgressSize});
  // Called here so that the mix buttons lie above the stage but below every overlay that follows.
  // The returned panel is needed again for the popups further down.
  MixPanel* mix = BuildMixButtons(root, menu);

  // Over the picker, under the overlays: the strip above a shown banner.
  Templates::BuildRemoveBannerStrip(&root);

  // The overlay before an automatic interstitial.
  UI::Image* overlay = Kit::Panel(&root, {.name = "ShowAdLoading", .color = Kit::kDim, .stretch = true});
  menu->showAdLoadingTxt =
      Kit::Label(overlay->gameObject(), {.name = "Text", .text = "SHOW AD AFTER 3s", .size = 64, .box = {1200, 120}});
  menu->showAdLoadingObj = overlay->gameObject();
  overlay->gameObject()->SetActive(false);

  // The tutorial panel: a tap anywhere closes it.
  UI::Button* tutorial =
      Kit::Button(&root, {.name = "TutorialPanel", .color = {0, 0, 0, 0.8f}, .press = false, .stretch = true});
  GameObject* tutorialObject = tutorial->gameObject();
  Kit::Label(tutorialObject, {.name = "Text",
                              .text = "Drag a character onto a slot: every loop restarts together at each bar.\n"
                                      "Speaker: mute    Headphones: solo    Cross or a tap on it: remove\n"
                                      "Keys: 1-7 pick a slot, M mute, S solo, Delete remove,\n"
                                      "arrows choose a character, Enter puts it on the slot",
                              .size = 44,
                              .box = {1700, 420}});
  // The captured pointer is the button's own object, so the listener cannot outlive what it hides.
  tutorial->onClick.AddListener([tutorialObject] { tutorialObject->SetActive(false); });
  tutorialObject->AddComponent<Korvel::UIManager::AndroidBackButton>();  // Escape closes it too
  menu->objTutorial = tutorialObject;
  tutorialObject->SetActive(false);

  // Comes after the tutorial and the ad overlay, so the popups are drawn over both.
  BuildMixPopups(root, mix);

  // Toasts ("Success Reward" after a rewarded unlock) over the stage, below the popups.
  Templates::BuildToastLayer(&root);

  // The keyboard must use the same column count as the grid, or a step up or down would land in a
  // different column from the one on screen.
  root.AddComponent<BeatKeyboardPlay>()->columns = kPickerColumns;
}

void BuildGamePlayBeatScene(Engine::Scene&) {
  // The services come first, because the menu's builder reads GameConfig and GameData when the
  // canvas brings the menu up. The templates also have to be registered before the canvas is given
  // a screen to show.
  EnsureKeepAliveServices();
  Templates::RegisterScreenTemplates();
  Templates::RegisterFlowTemplates();  // the stage's settings button opens the same popup as home's
  Templates::BuildSceneCamera();
  Templates::BuildSceneCanvas({Korvel::UIManager::eUIName::GameBeatMenu});
  GameObject* manager = GameObject::Create("ThrumboBeatGameManager");
  manager->AddComponent<ThrumboBeatGameManager>()->playOnStart = true;
}

}  // namespace

// The DontDestroy object serves as the sign that the services are up: if one is found nothing is
// built, so this can be called at the start of every scene. The quiz scenes call it too.
void EnsureKeepAliveServices() {
  if (Engine::FindObjectOfType<DontDestroy>()) return;
  BuildKeepAliveServices();
}

// Nothing is built here; the builders are only stored under their names. This must run before the
// scene is loaded by name.
void RegisterGamePlayBeatScene() {
  UI::Install();
  Engine::Resources::RegisterTemplate(kMenuTemplate, BuildMenu);
  Engine::Resources::RegisterTemplate(kItemTemplate, BuildItem);
  Engine::SceneManager::Register("GamePlayBeat", BuildGamePlayBeatScene);
}

}  // namespace Thrumbo

/*
 * Runs the desktop consent flow: a status is worked out from the desktop mode and the stored
 * answer, a modal form asks when that status is Required, and the choice is written to disk.
 * ConsentInformation::Update has to come before the form request, because only it sets Required.
 * Button clicks, the automatic modes and the test hook all meet in Answered(), which stores the
 * answer, takes the form down and releases the waiting callback. Results go through the callback
 * queue in State, so a request returns before its callback runs.
 */
#include "Platform/Vendors/Consent/Consent.h"

#include <exception>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/detail/FrameCallbacks.h"

namespace Vendors::Consent {
namespace {

constexpr std::string_view kVendor = "consent";

// The state shared by the whole flow. formCallback holds the caller's callback from the form
// request until Answered() takes it; in the Accept and Decline modes it is set although form stays
// empty.
struct State {
  DesktopMode mode = DesktopMode::NotRequired;
  std::optional<ConsentStatus> status;  // nullopt: not updated in this process yet
  detail::FrameCallbacks callbacks{"Consent", -890};
  Engine::Ref<Engine::GameObject> form;
  ConsentCallback formCallback;
};

// Created on first use and never deleted, so no static destructor can remove it while code running
// at exit still needs it.
State& S() {
  static State* state = new State();
  return *state;
}

// Never inside the call that asked: at the earliest the next frame.
void Later(std::function<void()> fn) { S().callbacks.Post(std::move(fn)); }

// The stored answer. A damaged file counts as no answer (the form asks again, and its answer replaces it).
std::optional<bool> ReadStored() {
  auto text = Engine::Storage::ReadAllText(kStoreFile, 64 * 1024);
  if (!text) return std::nullopt;
  try {
    auto doc = nlohmann::json::parse(*text);
    // The type check matters: {"consent":false} returns a present false, while {"consent":1} falls
    // through to the warning and counts as no answer.
    if (doc.is_object() && doc.contains("consent") && doc["consent"].is_boolean()) return doc["consent"].get<bool>();
  } catch (const std::exception&) {}
  Engine::Log::Warning("Consent: the stored answer in consent.json is unreadable; the form will ask again");
  return std::nullopt;
}

// The status set in this process wins; without one the file decides. The test is whether an answer
// exists, not what it says, so a stored false is Obtained too. Required never comes from here
// unless Update has set it.
ConsentStatus CurrentStatus() {
  if (S().status) return *S().status;
  return ReadStored() ? ConsentStatus::Obtained : ConsentStatus::Unknown;
}

// Runs on delivery, so the logged status and consent are those of that moment, not of the request.
// The line is committed before fn is called, which puts it ahead of the lines fn itself logs. An
// empty fn is allowed and still leaves its log line.
void Callback(std::string_view name, const ConsentCallback& fn, std::optional<FormError> error) {
  AnalyticsLog::Line line(kVendor, name);
  if (error) {
    line.Int("error_code", error->ErrorCode).Text("message", error->Message);
  } else {
    line.Null("error_code");
  }
  line.Text("status", Engine::EnumName(CurrentStatus())).Bool("can_request_ads", ConsentInformation::CanRequestAds());
  if (auto given = ConsentInformation::ConsentGiven()) {
    line.Bool("consent", *given);
  } else {
    line.Null("consent");
  }
  line.Commit();
  if (fn) fn(std::move(error));
}

void CallbackLater(std::string_view name, ConsentCallback fn, std::optional<FormError> error) {
  // name is captured as a view, not a copy, so callers must pass text that outlives the wait, such
  // as a string literal. The lambda is mutable so that error can be moved on.
  Later([name, fn = std::move(fn), error = std::move(error)]() mutable { Callback(name, fn, std::move(error)); });
}

// The answer: stored, the status Obtained, the form gone, the caller told a frame later.
void Answered(bool consent, std::string_view how) {
  Engine::Storage::WriteAllText(kStoreFile, nlohmann::json{{"consent", consent}}.dump());
  S().status = ConsentStatus::Obtained;
  Engine::Log::Info(std::string("Consent: the player chose \"") + (consent ? "Consent" : "Do not consent") + "\"" +
                    std::string(how));
  if (S().form) Engine::Destroy(S().form.get());
  // Cleared in this same call, so IsShowing() is false at once and a new form request is not
  // refused as a second one.
  S().form = {};
  CallbackLater("OnConsentFormDismissed", std::move(S().formCallback), std::nullopt);
  // A moved-from std::function has an unspecified value; assigning an empty one makes sure the old
  // callback is gone.
  S().formCallback = {};
}

// ---- the form ----

using Engine::UI::RectTransform;

std::shared_ptr<const Engine::UI::Font> FormFont(bool bold) {
  const std::string path = bold ? "Fonts/DejaVuSans-Bold" : "Fonts/DejaVuSans";
  if (Engine::Resources::Resolve(path, {".ttf"}).empty()) return nullptr;  // headless tests without content
  return Engine::UI::Font::Load(path);
}

// Anchors and pivot are all centred, so `at` is the offset from the parent's centre to this
// rectangle's centre. The title at y 270 with height 110 spans 215 to 325, inside the card's half
// height of 360.
RectTransform* Rect(Engine::GameObject* parent, const std::string& name, Engine::Vec2 at, Engine::Vec2 size) {
  auto* rt = Engine::GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
  return rt;
}

Engine::UI::Text* FormText(Engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                           bool bold, Engine::Vec2 at, Engine::Vec2 box, Engine::Color color) {
  auto* label = Rect(parent, name, at, box)->gameObject()->AddComponent<Engine::UI::Text>();
  label->text = text;
  label->font = FormFont(bold);
  label->fontSize = size;
  label->color = color;
  label->alignment = Engine::UI::TextAnchor::MiddleCenter;
  // The label covers most of its button, so it must not take the click meant for the button's
  // face.
  label->raycastTarget = false;
  return label;
}

void FormButton(Engine::GameObject* parent, const std::string& name, const std::string& text, Engine::Vec2 at,
                Engine::Color face, Engine::Color ink, bool consent) {
  Engine::GameObject* go = Rect(parent, name, at, {440, 110})->gameObject();
  go->AddComponent<Engine::UI::Image>()->color = face;
  go->AddComponent<Engine::UI::Button>()->onClick.AddListener([consent] { Answered(consent, ""); });
  FormText(go, "Text", text, 38, true, {0, 0}, {420, 100}, ink);
}

Engine::GameObject* BuildForm() {
  Engine::GameObject* root = Engine::GameObject::Create("ConsentForm");
  root->layer = 5;  // the UI layer
  auto* canvas = root->AddComponent<Engine::UI::Canvas>();
  canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kFormSortingOrder;
  auto* scaler = root->AddComponent<Engine::UI::CanvasScaler>();
  scaler->uiScaleMode = Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // The sizes below are in units of this reference: at 1920 x 1080 the 1240 x 720 card leaves 340
  // on each side and 180 above and below.
  scaler->referenceResolution = {1920, 1080};
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<Engine::UI::GraphicRaycaster>();
  // Only Answered() hands on the waiting callback, so a form lost with its scene would leave the
  // caller without a reply.
  Engine::DontDestroyOnLoad(root);

  // The dim layer takes every click: nothing below answers while the form is up.
  auto* dim = Engine::GameObject::Create("Dim", root)->AddComponent<RectTransform>();
  dim->Stretch();
  dim->gameObject()->AddComponent<Engine::UI::Image>()->color = {0, 0, 0, 0.6f};

  Engine::GameObject* card = Rect(root, "Card", {0, 0}, {1240, 720})->gameObject();
  card->AddComponent<Engine::UI::Image>()->color = {1, 1, 1, 1};
  const Engine::Color ink{0.13f, 0.13f, 0.16f, 1};
  FormText(card, "Title", "Thrumbo asks for your consent to use your personal data to:", 42, true, {0, 270},
           {1140, 110}, ink);
  FormText(card, "Purposes",
           "- show personalised ads and measure how they perform\n"
           "- store and read information on this device, such as its identifier\n"
           "- understand how the game is used, to improve it",
           32, false, {0, 110}, {1140, 200}, ink);
  FormText(card, "Note",
           "Your data is used in line with our privacy policy. You can change your choice at any time "
           "by resetting it (--consent reset).",
           26, false, {0, -40}, {1140, 100}, {0.35f, 0.35f, 0.4f, 1});
  // With a width of 440 the buttons span -480 to -40 and 40 to 480, leaving a gap of 80 between
  // them.
  FormButton(card, "DoNotConsentBtn", "Do not consent", {-260, -230}, {0.88f, 0.9f, 0.94f, 1}, {0.1f, 0.3f, 0.75f, 1},
             false);
  FormButton(card, "ConsentBtn", "Consent", {260, -230}, {0.1f, 0.36f, 0.85f, 1}, {1, 1, 1, 1}, true);
  return root;
}

}  // namespace

std::string FormError::ToString() const { return "FormError(code " + std::to_string(ErrorCode) + ": " + Message + ")"; }

// The new status holds as soon as this returns; only the callback waits. The age tag is logged and
// does not affect the result.
void ConsentInformation::Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) {
  AnalyticsLog::Line(kVendor, "Update")
      .Bool("tag_for_under_age_of_consent", parameters.TagForUnderAgeOfConsent)
      .Text("desktop_mode", Engine::EnumName(S().mode))
      .Commit();
  // Returns before the status is touched, so a failed update keeps the earlier one: a stored
  // answer still allows ads.
  if (S().mode == DesktopMode::UpdateError) {
    CallbackLater("OnConsentInfoUpdated", std::move(onUpdated),
                  FormError{kUpdateErrorCode, "Consent information could not be fetched (desktop mode update-error)"});
    return;
  }
  if (S().mode == DesktopMode::NotRequired) {
    S().status = ConsentStatus::NotRequired;
  } else {
    S().status = ReadStored() ? ConsentStatus::Obtained : ConsentStatus::Required;
  }
  CallbackLater("OnConsentInfoUpdated", std::move(onUpdated), std::nullopt);
}

ConsentStatus ConsentInformation::GetConsentStatus() { return CurrentStatus(); }

// Obtained means answered, not agreed: after "Do not consent" this is still true, and
// ConsentGiven() tells the two apart.
bool ConsentInformation::CanRequestAds() {
  const ConsentStatus status = CurrentStatus();
  return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

std::optional<bool> ConsentInformation::ConsentGiven() { return ReadStored(); }

void ConsentInformation::Reset() {
  AnalyticsLog::Line(kVendor, "Reset").Commit();
  Engine::Storage::Delete(kStoreFile);
  // The status in memory outranks the file, so deleting the file alone would leave it Obtained.
  S().status.reset();
}

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
  AnalyticsLog::Line(kVendor, "LoadAndShowConsentFormIfRequired")
      .Text("status", Engine::EnumName(CurrentStatus()))
      .Text("desktop_mode", Engine::EnumName(S().mode))
      .Commit();
  if (S().form) {  // one form at a time: a second request is refused, not stacked
    CallbackLater("OnConsentFormDismissed", std::move(onDismissed),
                  FormError{kFormErrorCode, "A consent form is already being shown"});
    return;
  }
  // Unknown ends here as well: without an earlier Update no form appears, and the callback reports
  // no error.
  if (CurrentStatus() != ConsentStatus::Required) {
    CallbackLater("OnConsentFormDismissed", std::move(onDismissed), std::nullopt);
    return;
  }
  switch (S().mode) {
    case DesktopMode::FormError:
      CallbackLater("OnConsentFormDismissed", std::move(onDismissed),
                    FormError{kFormErrorCode, "The consent form could not be shown (desktop mode form-error)"});
      return;
    case DesktopMode::Accept:
    case DesktopMode::Decline:
      // Must be set before Answered(), which takes the callback from the state. The status is
      // Obtained when this call returns, while the callback still comes later.
      S().formCallback = std::move(onDismissed);
      Answered(S().mode == DesktopMode::Accept, " (answered by the desktop mode, unseen)");
      return;
    // Ask normally lands here, but so does NotRequired or UpdateError if the mode was changed
    // after an Update had set Required.
    default:
      S().formCallback = std::move(onDismissed);
      S().form = BuildForm();
      Engine::Log::Info("Consent: the consent form is up; it waits for \"Consent\" or \"Do not consent\"");
      return;
  }
}

bool ConsentForm::IsShowing() { return bool(S().form); }

namespace Desktop {
// Leaves the current status alone; a new mode affects it at the next Update.
void SetMode(DesktopMode mode) { S().mode = mode; }
DesktopMode Mode() { return S().mode; }
}  // namespace Desktop

namespace Testing {

// Pending callbacks are dropped without being called. Since the stored file stays, the status
// afterwards is Obtained if it holds a readable answer, otherwise Unknown.
void Reset() {
  State& s = S();
  s.mode = DesktopMode::NotRequired;
  s.status.reset();
  s.callbacks.Clear();
  s.form = {};  // scene objects are already gone when the reset hooks run
  s.formCallback = {};
}

int PendingCallbacks() { return S().callbacks.Count(); }

// Takes the same path as the button's listener; without a form it changes nothing and returns
// false.
bool Answer(bool consent) {
  if (!S().form) return false;
  Answered(consent, "");
  return true;
}

}  // namespace Testing
}  // namespace Vendors::Consent

namespace {
// The value is not used; initialising it registers the hook during static initialisation.
const int kReset = Engine::Runtime::AddResetHook("Consent stand-in", Engine::Runtime::kResetVendors,
                                                 [] { Vendors::Consent::Testing::Reset(); });
}  // namespace

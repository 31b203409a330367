// The consent platform stand-in: what each desktop mode answers, the stored answer across runs, callbacks
// on a later frame and in the analytics log, and the form as a modal a player answers.
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Engine/Find.h"
#include "Platform/Engine/Storage.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Input.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UI.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/Consent/Consent.h"
#include "Support/AnalyticsLines.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace {

using namespace Vendors::Consent;

// An empty error alone can't tell a call that succeeded from one not yet answered, so called
// records that the callback really ran.
struct Outcome {
  bool called = false;
  std::optional<FormError> error;
};

// The callback keeps a reference to out, so the Outcome must stay alive until the callback has run
// or can no longer run.
ConsentCallback Into(Outcome& out) {
  return [&out](std::optional<FormError> error) {
    out.called = true;
    out.error = std::move(error);
  };
}

class ConsentTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::UI::Install();
  }
  // The log is shut down first, while the engine still runs and the data folder still exists: dir
  // is a member, so it is destroyed only after TearDown has returned.
  void TearDown() override {
    Vendors::AnalyticsLog::Shutdown();
    EngineTest::TearDown();
  }

  // Update, then the form if required, as the game's consent step asks; answers both outcomes.
  std::pair<Outcome, Outcome> RunStep() {
    // Both callbacks point at these locals, so the step suits runs where the form is settled
    // within one frame. A form left waiting for a player would answer into an Outcome that no
    // longer exists.
    Outcome update, form;
    ConsentInformation::Update({}, Into(update));
    Frames(1);
    EXPECT_TRUE(update.called);
    // A failed update ends the step before the form is asked for, so form.called stays false and
    // callers must not expect a form outcome.
    if (update.error) return {update, form};
    ConsentForm::LoadAndShowConsentFormIfRequired(Into(form));
    Frames(1);
    return {update, form};
  }

  // A new process on the same data folder: the stored answer stays, the rest is forgotten.
  static void NewRun(DesktopMode mode) {
    // The mode is set after both resets, so neither can undo it. The store file is not deleted
    // here; a test that wants no earlier answer deletes it itself.
    Testing::Reset();
    Engine::Runtime::Reset();
    Desktop::SetMode(mode);
  }

  TestSupport::TempDataDir dir;
};

TEST_F(ConsentTest, EachDesktopModeGivesItsOutcome) {
  struct Case {
    DesktopMode mode;
    // An empty value means that no error is expected at that stage.
    std::optional<int> updateError, formError;
    ConsentStatus status;
    bool canRequestAds;
    // Three states: true for consent, false for refusal, and nullopt when no answer is stored.
    std::optional<bool> stored;
  };
  // Accept and Decline differ in the stored answer alone: both end as Obtained with ads allowed.
  // The two error rows stop at different stages, so an update error leaves the status Unknown
  // while a form error leaves it Required.
  const Case cases[] = {
      {DesktopMode::Accept, {}, {}, ConsentStatus::Obtained, true, true},
      {DesktopMode::Decline, {}, {}, ConsentStatus::Obtained, true, false},
      {DesktopMode::NotRequired, {}, {}, ConsentStatus::NotRequired, true, std::nullopt},
      {DesktopMode::UpdateError, kUpdateErrorCode, {}, ConsentStatus::Unknown, false, std::nullopt},
      {DesktopMode::FormError, {}, kFormErrorCode, ConsentStatus::Required, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.mode));
    // Without this, the answer stored by one row would leak into the next: Decline stores false,
    // and NotRequired after it expects nullopt.
    Engine::Storage::Delete(kStoreFile);
    NewRun(c.mode);
    auto [update, form] = RunStep();
    // The error is reduced to an optional code, so one comparison covers both a missing error and
    // a wrong code.
    EXPECT_EQ(update.error ? std::optional<int>(update.error->ErrorCode) : std::nullopt, c.updateError);
    if (!c.updateError) {
      EXPECT_TRUE(form.called);
      EXPECT_EQ(form.error ? std::optional<int>(form.error->ErrorCode) : std::nullopt, c.formError);
    }
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), c.status);
    EXPECT_EQ(ConsentInformation::CanRequestAds(), c.canRequestAds);
    EXPECT_EQ(ConsentInformation::ConsentGiven(), c.stored);
    EXPECT_FALSE(ConsentForm::IsShowing());
  }
}

TEST_F(ConsentTest, TheFormAsksOnTheFirstRunOnlyAndTheAnswerOutlivesTheProcess) {
  NewRun(DesktopMode::Ask);
  Outcome update, form;
  ConsentInformation::Update({}, Into(update));
  EXPECT_FALSE(update.called) << "never inside the call";
  Frames(1);
  ASSERT_TRUE(update.called);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
  EXPECT_FALSE(ConsentInformation::CanRequestAds());

  ConsentForm::LoadAndShowConsentFormIfRequired(Into(form));
  // Far more frames than a callback needs, which shows that the form does not settle itself with
  // time.
  Frames(30);
  EXPECT_TRUE(ConsentForm::IsShowing());
  EXPECT_FALSE(form.called) << "the form waits for the player";

  // The player presses "Do not consent" through the pointer, as the window would deliver it.
  Engine::UI::Button* refuse = nullptr;
  for (auto* b : Engine::FindObjectsOfType<Engine::UI::Button>())
    if (b->gameObject()->name() == "DoNotConsentBtn") refuse = b;
  ASSERT_NE(refuse, nullptr);
  Engine::Vec2 c[4];
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button: (10,
  // 20) and (110, 60) would give (60, 40).
  refuse->gameObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
  const Engine::Vec2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  // Press and release are queued together at one point, so a single frame handles the whole click.
  Engine::Input::QueuePointer(Engine::PointerAction::Down, Engine::Input::kMousePointer, centre);
  Engine::Input::QueuePointer(Engine::PointerAction::Up, Engine::Input::kMousePointer, centre);
  Frames(1);
  EXPECT_FALSE(ConsentForm::IsShowing());
  // The form is already gone after the frame of the click; its callback is given one more frame to
  // arrive.
  Frames(1);
  ASSERT_TRUE(form.called);
  EXPECT_FALSE(form.error);
  EXPECT_EQ(ConsentInformation::ConsentGiven(), false);
  EXPECT_TRUE(ConsentInformation::CanRequestAds()) << "a refusal is an answer: non-personalised ads may run";

  // The next run: the stored answer stands, no form.
  NewRun(DesktopMode::Ask);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained) << "known before the update";
  // RunStep works in Ask mode here because the stored refusal means no form has to wait for a
  // player.
  auto [again, secondForm] = RunStep();
  EXPECT_FALSE(again.error);
  EXPECT_TRUE(secondForm.called);
  EXPECT_FALSE(secondForm.error);
  EXPECT_FALSE(ConsentForm::IsShowing());
  EXPECT_EQ(ConsentInformation::ConsentGiven(), false);

  // Reset forgets it: asked again.
  ConsentInformation::Reset();
  EXPECT_EQ(ConsentInformation::ConsentGiven(), std::nullopt);
  Outcome third;
  ConsentInformation::Update({}, Into(third));
  Frames(1);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(ConsentTest, ADamagedStoreAsksAgainAndASecondFormIsRefused) {
  { std::ofstream(dir.File(kStoreFile)) << "{\"consent\": \"perhaps\""; }
  // The text just written lacks its closing brace and holds an answer that is neither yes nor no.
  // It must count as no answer, hence Required below instead of Obtained.
  NewRun(DesktopMode::Ask);
  Outcome update, first, second;
  ConsentInformation::Update({}, Into(update));
  Frames(1);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
  ConsentForm::LoadAndShowConsentFormIfRequired(Into(first));
  // Asked for while the first form is still open: this call gets the error, and the first one
  // keeps waiting for its own answer.
  ConsentForm::LoadAndShowConsentFormIfRequired(Into(second));
  Frames(1);
  EXPECT_FALSE(first.called);
  ASSERT_TRUE(second.called);
  ASSERT_TRUE(second.error);
  EXPECT_EQ(second.error->ErrorCode, kFormErrorCode);
  EXPECT_EQ(Engine::FindObjectsOfType<Engine::UI::Button>().size(), 2u) << "one form's two buttons";
  // Consents through the test hook instead of the pointer; the first form's callback then arrives
  // with the next frame.
  ASSERT_TRUE(Testing::Answer(true));
  Frames(1);
  EXPECT_TRUE(first.called);
  EXPECT_EQ(ConsentInformation::ConsentGiven(), true);
}

TEST_F(ConsentTest, CallsAndCallbacksAreLinesOfTheAnalyticsLog) {
  NewRun(DesktopMode::FormError);
  // The returned outcomes are not needed. FormError lets both calls run and end without a player,
  // which gives two calls and two callbacks in the log.
  RunStep();
  auto lines = TestSupport::AnalyticsLines(dir.path());
  EXPECT_EQ(TestSupport::Calls(lines, "consent"),
            (std::vector<std::string>{"Update", "OnConsentInfoUpdated", "LoadAndShowConsentFormIfRequired",
                                      "OnConsentFormDismissed"}));
  for (const auto& line : lines) {
    if (line.value("call", "") != "OnConsentFormDismissed") continue;
    // The fallback values below are picked to fail: a line without status, can_request_ads or
    // frame would read as "", true or 0, and none of these passes.
    EXPECT_EQ(line.value("error_code", 0), kFormErrorCode);
    EXPECT_EQ(line.value("status", ""), "Required");
    EXPECT_EQ(line.value("can_request_ads", true), false);
    EXPECT_GT(line.value("frame", 0), 0);
  }
}

}  // namespace

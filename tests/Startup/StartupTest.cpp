// The start-up services as the splash scene hangs them: the consent step and what IronSource hears, the
// update popup in its forced and optional forms, and the inert tracking-permission step.
#include <gtest/gtest.h>

#include "FirebaseServices/FirebaseRemote.h"
#include "FirebaseServices/RemoteDefaults.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/UI.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/Consent/Consent.h"
#include "Platform/Vendors/Firebase/App.h"
#include "Platform/Vendors/Firebase/Testing.h"
#include "Scenes/Templates/StartupScreens.h"
#include "Startup/ATT.h"
#include "Startup/ATTPopup.h"
#include "Startup/ConsentDecision.h"
#include "Startup/GDPRPopup.h"
#include "Startup/NewVersionChecker.h"
#include "Support/AnalyticsLines.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace {

namespace Consent = Vendors::Consent;
using Consent::DesktopMode;
using Korvel::FirebaseService::FirebaseRemote;

// Runs the start-up steps on the engine test base, with the UI installed and a temporary data
// folder. Tests set the outside conditions (stored answer, network, server document), create the
// objects, then step frames and look at time scale, recorded consent and popups.
class StartupTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::UI::Install();
    // Starts out online, so the no-internet popup stays out of tests that are not about it.
    Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    // The log is closed while the folder it writes to still exists, as dir is destroyed only after
    // TearDown.
    Vendors::AnalyticsLog::Shutdown();
    EngineTest::TearDown();
    // These settings are global to the process and would otherwise carry over into the next test.
    Vendors::Firebase::SetLockstepCompletions(false);
    Engine::Application::SetUrlOpenerForTests({});
    Engine::Application::SetReachabilityOverride(std::nullopt);
  }

  // Puts the consent store in the state an earlier run would have left: an answer, or no file at
  // all when the value is empty.
  static void StoreAnswer(std::optional<bool> consent) {
    if (consent) {
      Engine::Storage::WriteAllText(Consent::kStoreFile, *consent ? R"({"consent":true})" : R"({"consent":false})");
    } else {
      Engine::Storage::Delete(Consent::kStoreFile);
    }
  }

  static GDPRPopup* StartConsentStep() { return Engine::GameObject::Create("GDPRPopup")->AddComponent<GDPRPopup>(); }

  // Searches by the name of the button's game object and returns the first match, or nullptr when
  // there is none.
  static Engine::UI::Button* FindButton(const std::string& name) {
    for (Engine::UI::Button* b : Engine::FindObjectsOfType<Engine::UI::Button>())
      if (b->gameObject()->name() == name) return b;
    return nullptr;
  }

  TestSupport::TempDataDir dir;
};

// Each case starts from a stored answer and a desktop mode, lets the step run to its end, and
// checks what was recorded, that time came back, and what was logged.
TEST_F(StartupTest, TheConsentStepTellsIronSourceTheRecordedDecisionAndGivesTimeBack) {
  const std::string formErrorMessage = "The consent form could not be shown (desktop mode form-error)";
  const std::string updateErrorMessage = "Consent information could not be fetched (desktop mode update-error)";
  struct Case {
    const char* what;
    DesktopMode mode;
    std::optional<bool> storedBefore;
    std::optional<bool> ironSource;  // nullopt: told nothing
    std::string errorLog;
  };
  // A stored refusal holds even when consent is not required. A form error counts as a refusal,
  // whereas an update error tells IronSource nothing, even with a stored yes.
  const Case cases[] = {
      {"accepted", DesktopMode::Accept, std::nullopt, true, ""},
      {"declined", DesktopMode::Decline, std::nullopt, false, ""},
      {"not required, never asked", DesktopMode::NotRequired, std::nullopt, true, ""},
      {"not required, refused before", DesktopMode::NotRequired, false, false, ""},
      {"no form needed, refused before", DesktopMode::Ask, false, false, ""},
      {"no form needed, consented before", DesktopMode::Ask, true, true, ""},
      {"form error", DesktopMode::FormError, std::nullopt, false,
       "Consent Error: FormError(code 3: " + formErrorMessage + ")\nError code: 3\nMessage: " + formErrorMessage},
      {"update error", DesktopMode::UpdateError, true, std::nullopt,
       "Consent Error: FormError(code 2: " + updateErrorMessage + ")\nError code: 2\nMessage: " + updateErrorMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset comes before the case's own settings, so that nothing recorded by the previous
    // case can satisfy this one.
    Engine::Runtime::ResetAll();
    StoreAnswer(c.storedBefore);
    Consent::Desktop::SetMode(c.mode);
    // A scale other than the usual 1 shows that the earlier value is restored, not just set to 1.
    Engine::Time::SetTimeScale(0.5);
    Engine::LogCapture log;
    StartConsentStep();
    bool timeStopped = false;
    // Time is looked at after every frame because the stop is over by the end of the six. A single
    // check after the loop would miss it.
    for (int i = 0; i < 6; ++i) {
      Frames(1);
      timeStopped = timeStopped || Engine::Time::timeScale() == 0;
    }
    EXPECT_EQ(ConsentDecision::Recorded(), c.ironSource);
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0.5);
    EXPECT_FALSE(GDPRPopup::ConsentPending());
    EXPECT_EQ(timeStopped, c.mode != DesktopMode::UpdateError) << "an update error leaves time alone";
    if (c.errorLog.empty()) {
      EXPECT_FALSE(log.ContainsSubstring("Consent Error"));
    } else {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.errorLog));
    }
  }
  // What IronSource heard is in the analytics log too.
  const auto calls = TestSupport::Calls(TestSupport::AnalyticsLines(dir.path()), "ironsource");
  // Eight cases ran and the update error alone made no call, which leaves seven.
  EXPECT_EQ(calls, std::vector<std::string>(7, "SetConsent"));
}

TEST_F(StartupTest, AnOpenFormHoldsTimeUntilThePlayerAnswers) {
  Consent::Desktop::SetMode(DesktopMode::Ask);
  Engine::Time::SetTimeScale(0);  // another pause (the no-internet popup) holds time when the step begins
  GDPRPopup* step = StartConsentStep();
  // A long wait without an answer: the form stays up, nothing is recorded and ads may not be
  // requested.
  Frames(120);
  EXPECT_TRUE(Consent::ConsentForm::IsShowing());
  EXPECT_TRUE(GDPRPopup::ConsentPending());
  EXPECT_EQ(Engine::Time::timeScale(), 0);
  EXPECT_EQ(ConsentDecision::Recorded(), std::nullopt);
  EXPECT_FALSE(GDPRPopup::CanRequestAds());

  ASSERT_NE(FindButton("ConsentBtn"), nullptr);
  FindButton("ConsentBtn")->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(ConsentDecision::Recorded(), true);
  EXPECT_TRUE(GDPRPopup::CanRequestAds());
  EXPECT_FALSE(GDPRPopup::ConsentPending());
  // The step found time already at 0. Had it kept that value, answering the form would have put 0
  // back and left the game stopped, so it remembers 1 instead.
  EXPECT_EQ(step->cacheTimeScale, 1) << "the other pause's 0 is not one to come back to";
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1);
}

// Offline on a first run: the no-internet popup and the consent form are up together. Whichever goes
// first, time stays stopped until the other is gone too, then comes back to the scale from before.
TEST_F(StartupTest, TwoStartUpPopupsUpTogetherRestartTimeOnlyWhenBothAreGone) {
  for (bool retryFirst : {true, false}) {
    SCOPED_TRACE(retryFirst ? "retry, then answer" : "answer, then retry");
    Engine::Runtime::ResetAll();
    // Without a stored answer the Ask mode opens its form. With one, as the consent-step cases
    // show, no form is needed.
    Engine::Storage::Delete(Consent::kStoreFile);
    Consent::Desktop::SetMode(DesktopMode::Ask);
    // Set before the services are built, so the no-internet popup is up along with the form when
    // the frames have run.
    Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::NotReachable);
    Engine::Time::SetTimeScale(0.5);
    Engine::GameObject* root = Engine::GameObject::Create("DontDestroy");
    Thrumbo::Templates::BuildStartupServices(root);
    Frames(3);
    ASSERT_TRUE(Consent::ConsentForm::IsShowing());
    // The network returns before any button is pressed, so that a retry has a connection to find.
    Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto retry = [] { FindButton("RetryBtn")->onClick.Invoke(); };
    // The assertion sits in a lambda, so a failure leaves only the lambda and the test body
    // carries on.
    auto answer = [] { ASSERT_TRUE(Consent::Testing::Answer(false)); };
    if (retryFirst)
      retry();
    else
      answer();
    Frames(2);
    EXPECT_EQ(Engine::Time::timeScale(), 0) << "the other popup is still up";
    if (retryFirst)
      answer();
    else
      retry();
    Frames(2);
    // The scale from before both popups returns. A popup that saved the 0 set by the other would
    // fail here in one of the two orders.
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0.5);
    EXPECT_EQ(ConsentDecision::Recorded(), false);
  }
}

TEST_F(StartupTest, TheIronSourceHandlerHearsTheDecisionWhenEverItArrives) {
  std::vector<bool> heard;
  ConsentDecision::Tell(false);
  ConsentDecision::SetIronSourceHandler([&heard](bool consent) { heard.push_back(consent); });
  // Setting the handler replays the decision already made, at once and without a frame in between.
  EXPECT_EQ(heard, std::vector<bool>{false}) << "a manager started after the consent step still hears it";
  ConsentDecision::Tell(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // An empty handler disconnects the listener, so the next decision adds nothing to heard. It also
  // ends the use of the local vector the lambda captured by reference.
  ConsentDecision::SetIronSourceHandler({});
  ConsentDecision::Tell(false);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(StartupTest, TheUpdatePopupFollowsTheListedVersionsAndTheForceSwitch) {
  struct Case {
    // JSON text, pasted unquoted into the server document below so that it arrives as an array.
    const char* listVersion;
    bool force;
    const char* link;
    bool shown;
    bool opened;
  };
  // The popup shows when the list has entries and the running version, 0.1.0, is not among them.
  // Versions are not ranked: ["0.0.9"] brings it up although it is older, while an empty list does
  // not.
  const Case cases[] = {
      {R"(["0.0.9"])", true, "https://example.org/thrumbo", true, true},  // only an older one listed
      {R"(["0.2.0"])", false, "market://details?id=com.thrumbo.game", true, true},
      {R"(["0.2.0", "0.1.0"])", true, "https://example.org/thrumbo", false, false},
      {R"([])", true, "https://example.org/thrumbo", false, false},
      {R"(["0.2.0"])", false, "file:///etc/passwd", true, false},  // a remote link: only safe schemes open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.listVersion) + " " + c.link);
    Engine::Runtime::ResetAll();
    Engine::Application::SetVersionForTests("0.1.0");
    std::vector<std::string> opened;
    Engine::Application::SetUrlOpenerForTests([&opened](const std::string& url) { opened.push_back(url); });
    Vendors::Firebase::SetLockstepCompletions(true);
    // The document is in place before the remote store is created, so the store's fetch finds this
    // case's values.
    Vendors::Firebase::Testing::SetServerDocument(
        Engine::Log::Format(R"({"StoreConfig": {"ForceUpdate": {0}, "ListVersion": {1}, "GooglePlayLinkGame": "{2}"}})",
                            c.force ? "true" : "false", c.listVersion, c.link));
    Engine::GameObject* root = Engine::GameObject::Create("DontDestroy");
    Korvel::FirebaseService::CreateRemoteStore(root);
    Thrumbo::Templates::BuildStartupServices(root);
    Engine::Time::SetTimeScale(0.5);
    // Waits up to 200 frames for the remote values to arrive. The three frames after it give the
    // checker time to act on them.
    ASSERT_TRUE(FramesUntil([] { return FirebaseRemote::IsFirebaseGetDataCompleted.load(); }, 200));
    Frames(3);
    NewVersionChecker* checker = NewVersionChecker::Instance();
    ASSERT_NE(checker, nullptr);
    NewVersionUpdatePopup* popup = checker->newVersionUpdatePopup.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->IsShowing(), c.shown);
    if (!c.shown) {
      EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 0.5);
      continue;
    }
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    // A forced update offers no way to postpone it.
    EXPECT_EQ(popup->laterBtn->gameObject()->activeSelf(), !c.force);

    popup->updateBtn->onClick.Invoke();
    Frames(1);
    // The file: link is refused, so nothing reaches the opener, yet the optional popup still
    // closes. The https: and market: links are passed on unchanged.
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
    EXPECT_EQ(popup->IsShowing(), c.force) << "a forced update stays";
    // Time stays at 0 for as long as a forced popup is up. An optional one hands back the 0.5 set
    // earlier.
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), c.force ? 0 : 0.5);
  }
}

TEST_F(StartupTest, LaterClosesAnOptionalUpdateAndTimeRunsAgain) {
  Vendors::Firebase::SetLockstepCompletions(true);
  // Only the version list is sent. With no ForceUpdate value from the server the update is treated
  // as optional, which the visible Later button confirms.
  Vendors::Firebase::Testing::SetServerDocument(R"({"StoreConfig": {"ListVersion": ["9.9.9"]}})");
  Engine::GameObject* root = Engine::GameObject::Create("DontDestroy");
  Korvel::FirebaseService::CreateRemoteStore(root);
  Thrumbo::Templates::BuildStartupServices(root);
  ASSERT_TRUE(FramesUntil([] { return FirebaseRemote::IsFirebaseGetDataCompleted.load(); }, 200));
  Frames(3);
  NewVersionUpdatePopup* popup = NewVersionChecker::Instance()->newVersionUpdatePopup.get();
  ASSERT_TRUE(popup->IsShowing());
  ASSERT_TRUE(popup->laterBtn->gameObject()->activeInHierarchy());
  popup->laterBtn->onClick.Invoke();
  // No frame runs between the click and these checks: the popup closes and time restarts within
  // the click itself.
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(StartupTest, TheTrackingPermissionScreenNeverShowsHereAndRunsItsFollowUpsWhereItCould) {
  Engine::GameObject* root = Engine::GameObject::Create("DontDestroy");
  Thrumbo::Templates::BuildStartupServices(root);
  Frames(2);
  ATTPopup* att = ATTPopup::Instance();
  ASSERT_NE(att, nullptr);
  int followUps = 0;
  // The system is not ready to ask, so the call returns false but still marks the check as done.
  // Its callback is not left queued, as the empty nextAction shows.
  EXPECT_FALSE(att->CheckATTReadly([&followUps] { ++followUps; }));
  EXPECT_TRUE(ATT::isChecked);
  EXPECT_FALSE(att->attPreObject->activeSelf());
  EXPECT_FALSE(ATTPopup::ShowedATT());
  EXPECT_TRUE(att->nextAction.empty());

  // A system that is ready to ask: the screen shows once, its button hides it and runs what waited.
  ATT::_isOSready = true;
  EXPECT_TRUE(att->CheckATTReadly([&followUps] { ++followUps; }));
  EXPECT_TRUE(att->attPreObject->activeSelf());
  // The showing is written to the player prefs, and this is why the third call below returns false
  // although the system is still ready.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("ShowedATT"), 1);
  FindButton("NextBtn")->onClick.Invoke();
  EXPECT_FALSE(att->attPreObject->activeSelf());
  // Counts both calls made so far: just one follow-up has run by the time the button has been
  // pressed.
  EXPECT_EQ(followUps, 1);
  EXPECT_FALSE(att->CheckATTReadly([&followUps] { ++followUps; })) << "shown before";
  // The flag is static, so it is put back for the tests that follow.
  ATT::_isOSready = false;
}

}  // namespace

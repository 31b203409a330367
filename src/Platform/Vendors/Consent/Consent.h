#pragma once
// Consent — the user-messaging consent platform: consent information, the consent form, and whether ads
// may be requested.
//
//   ConsentInformation::Update(parameters, onUpdated)   refreshes the status; onUpdated(error or nullopt)
//                                                      on a later frame
//   ConsentInformation::GetConsentStatus()             Unknown (not updated yet, nothing stored), NotRequired,
//                                                      Required (no answer stored), Obtained (an answer stored)
//   ConsentInformation::CanRequestAds()                status NotRequired or Obtained (also from a stored
//                                                      answer before the first update, as the platform caches)
//   ConsentInformation::ConsentGiven()                 the stored answer: true "Consent", false "Do not
//                                                      consent", nullopt never answered
//   ConsentInformation::Reset()                        forgets the stored answer; the status is Unknown again
//   ConsentForm::LoadAndShowConsentFormIfRequired(onDismissed)   status Required: the form is shown (or
//                                                      answered, or fails, by the desktop mode); otherwise
//                                                      nothing shows. onDismissed(error or nullopt) on a
//                                                      later frame, always exactly once
//   ConsentForm::IsShowing()
//
// On the desktop the answer is kept in "consent.json" of the data folder, so the form is required on the
// first run and not after. The form is a modal on its own screen-space canvas above everything (buttons
// "ConsentBtn" and "DoNotConsentBtn"); it is never destroyed by a scene change. How the stand-in answers
// is the desktop mode (the --consent flag); the default, NotRequired, never asks. Every call and every
// callback is one line of the analytics log with vendor "consent". Frame thread only.
#include <functional>
#include <optional>
#include <string>

#include "Platform/Engine/Json.h"

namespace Vendors::Consent {

#define VENDORS_CONSENT_STATUS_VALUES(X) X(Unknown, 0) X(NotRequired, 1) X(Required, 2) X(Obtained, 3)
THRUMBO_ENUM(ConsentStatus, int, VENDORS_CONSENT_STATUS_VALUES)

// Ask: the form waits for the player. Accept / Decline: a required form is answered so at once, unseen.
// NotRequired: outside a consent region. UpdateError: the information update fails. FormError: the form
// fails to show.
#define VENDORS_CONSENT_DESKTOP_MODE_VALUES(X) \
  X(Ask, 0) X(Accept, 1) X(Decline, 2) X(NotRequired, 3) X(UpdateError, 4) X(FormError, 5)
THRUMBO_ENUM(DesktopMode, int, VENDORS_CONSENT_DESKTOP_MODE_VALUES)

struct FormError {
  int ErrorCode = 0;
  std::string Message;
  std::string ToString() const;  // "FormError(code 2: message)"
};

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
};

using ConsentCallback = std::function<void(std::optional<FormError>)>;

inline constexpr int kUpdateErrorCode = 2;  // the consent server could not be reached
inline constexpr int kFormErrorCode = 3;    // the form could not be loaded or shown
inline constexpr const char* kStoreFile = "consent.json";
inline constexpr int kFormSortingOrder = 2000;  // above the ad panels

class ConsentInformation {
 public:
  static void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated);
  static ConsentStatus GetConsentStatus();
  static bool CanRequestAds();
  static std::optional<bool> ConsentGiven();
  static void Reset();
};

class ConsentForm {
 public:
  static void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed);
  static bool IsShowing();
};

namespace Desktop {
void SetMode(DesktopMode mode);
DesktopMode Mode();
}  // namespace Desktop

namespace Testing {
// Forgets the process state (status, pending callbacks, the form); the mode goes back to NotRequired. The
// stored file stays.
void Reset();
int PendingCallbacks();
// Presses a button of the shown form as the player would: true "Consent", false "Do not consent".
bool Answer(bool consent);
}  // namespace Testing

}  // namespace Vendors::Consent

#include "Startup/GDPRPopup.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/Vendors/Consent/Consent.h"
#include "Startup/ConsentDecision.h"
#include "Startup/GamePause.h"

namespace {

using Vendors::Consent::ConsentForm;
using Vendors::Consent::ConsentInformation;
using Vendors::Consent::FormError;

int pendingSteps = 0;

void LogConsentError(const FormError& error) {
  Engine::Log::Error(Engine::Log::Format("Consent Error: {0}\nError code: {1}\nMessage: {2}", error.ToString(),
                                         error.ErrorCode, error.Message));
}

}  // namespace

bool GDPRPopup::CanRequestAds() { return ConsentInformation::CanRequestAds(); }

bool GDPRPopup::ConsentPending() { return pendingSteps > 0; }

void GDPRPopup::Start() {
  pending_ = true;
  ++pendingSteps;
  Engine::Ref<GDPRPopup> self(this);
  ConsentInformation::Update({}, [self](std::optional<FormError> error) {
    if (error) {
      LogConsentError(*error);
      if (self) self->End();
      return;
    }
    if (self) self->OnConsentInfoUpdated();
  });
}

void GDPRPopup::OnConsentInfoUpdated() {
  // Held with the other start-up popups: a retry on the no-internet popup does not restart time behind the
  // form, and the form's answer does not restart it behind that popup.
  const float remembered = GamePause::Hold();
  if (cacheTimeScale == 0) cacheTimeScale = remembered;
  timeStopped_ = true;
  Engine::Ref<GDPRPopup> self(this);
  ConsentForm::LoadAndShowConsentFormIfRequired([self](std::optional<FormError> error) {
    if (error) LogConsentError(*error);
    if (self) self->OnFormDismissed(error.has_value());
  });
}

void GDPRPopup::OnFormDismissed(bool formError) {
  // No form shown does not mean consent: a player who refused before keeps the refusal.
  ConsentDecision::Tell(formError ? false : ConsentInformation::ConsentGiven().value_or(true));
  End();
}

void GDPRPopup::End() {
  if (timeStopped_) GamePause::Release();
  timeStopped_ = false;
  if (pending_ && pendingSteps > 0) --pendingSteps;
  pending_ = false;
}

// Gone before its form was answered (a reset): it gives time back rather than leave the game frozen.
void GDPRPopup::OnDestroy() { End(); }

namespace {
const int kReset =
    Engine::Runtime::AddResetHook("Consent step", Engine::Runtime::kResetServices, [] { pendingSteps = 0; });
}  // namespace

#pragma once
// ConsentDecision — what the consent step told IronSource, for the IronSource manager to pass on.
//
//   Tell(consent)              the consent step's answer: recorded, logged ("IronSource SetConsent: true"),
//                              one analytics line (vendor "ironsource", call "SetConsent"), and handed to the
//                              IronSource handler when one is set
//   Recorded()                 the last answer told; nullopt until the consent step ended (an update error
//                              tells nothing)
//   SetIronSourceHandler(fn)   the IronSource manager's consent call; a decision already recorded reaches it
//                              at once, later ones as they come. {} removes it
#include <functional>
#include <optional>

namespace ConsentDecision {

void Tell(bool consent);
std::optional<bool> Recorded();
void SetIronSourceHandler(std::function<void(bool)> handler);

}  // namespace ConsentDecision

/*
 * Plays an AnimatorController's clips on a tree of objects found by path. UpdateAll visits the
 * registered animators, and Advance runs each one: bind if the controller changed, take at most
 * one transition, move time on, fire the events passed, then write the pose through Sample.
 * Parameter setters only store a float, which transitions read at the next Advance. Event handlers
 * can call back into the animator, so Enter bumps generation_ and the code that runs handlers
 * compares it before going on.
 */
#include "Platform/UI/Animator.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/AnimationEventReceiver.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace Engine::UI {
namespace {

// Never destroyed: animators disabled while the process exits still reach it.
std::vector<Ref<Animator>>& Registry() {
  static auto* animators = new std::vector<Ref<Animator>>;
  return *animators;
}

// Supplies the defaults that EnsureBound records and Rebind later hands to Write. The fallbacks
// must mirror those in Write: positions use the transform when there is no RectTransform, and
// group alpha uses the graphic's alpha when there is no CanvasGroup. Otherwise a value read in one
// place would be restored to another. With nothing to read from, rectangle fields give 0, and
// colours, alpha and fill give 1.
float Read(GameObject* o, AnimProperty p) {
  auto* rt = o->GetComponent<RectTransform>();
  auto* g = o->GetComponent<Graphic>();
  Transform& t = o->transform();
  switch (p) {
    case AnimProperty::AnchoredPositionX:
      return rt ? rt->anchoredPosition().x : t.localPosition.x;
    case AnimProperty::AnchoredPositionY:
      return rt ? rt->anchoredPosition().y : t.localPosition.y;
    case AnimProperty::SizeDeltaX:
      return rt ? rt->sizeDelta().x : 0;
    case AnimProperty::SizeDeltaY:
      return rt ? rt->sizeDelta().y : 0;
    case AnimProperty::AnchorMinX:
      return rt ? rt->anchorMin().x : 0;
    case AnimProperty::AnchorMinY:
      return rt ? rt->anchorMin().y : 0;
    case AnimProperty::AnchorMaxX:
      return rt ? rt->anchorMax().x : 0;
    case AnimProperty::AnchorMaxY:
      return rt ? rt->anchorMax().y : 0;
    case AnimProperty::PivotX:
      return rt ? rt->pivot().x : 0;
    case AnimProperty::PivotY:
      return rt ? rt->pivot().y : 0;
    case AnimProperty::LocalScaleX:
      return t.localScale.x;
    case AnimProperty::LocalScaleY:
      return t.localScale.y;
    case AnimProperty::LocalScaleZ:
      return t.localScale.z;
    case AnimProperty::RotationZ:
      return t.localEulerAngles.z;
    case AnimProperty::GroupAlpha: {
      auto* cg = o->GetComponent<CanvasGroup>();
      return cg ? cg->alpha : (g ? g->color.a : 1);
    }
    case AnimProperty::ColorR:
      return g ? g->color.r : 1;
    case AnimProperty::ColorG:
      return g ? g->color.g : 1;
    case AnimProperty::ColorB:
      return g ? g->color.b : 1;
    case AnimProperty::ColorA:
      return g ? g->color.a : 1;
    case AnimProperty::FillAmount: {
      auto* img = o->GetComponent<Image>();
      return img ? img->fillAmount() : 1;
    }
    case AnimProperty::Active:
      return o->activeSelf() ? 1.0f : 0.0f;
  }
  return 0;
}

// Setters that take a pair get the other axis read back first, so a curve on x leaves y alone.
// Apart from the position and group alpha fallbacks, a missing component means nothing is written.
void Write(GameObject* o, AnimProperty p, float v) {
  auto* rt = o->GetComponent<RectTransform>();
  Transform& t = o->transform();
  auto withRect = [&](auto f) {
    if (rt) f(*rt);
  };
  auto* g = o->GetComponent<Graphic>();
  switch (p) {
    case AnimProperty::AnchoredPositionX:
      if (rt)
        rt->SetAnchoredPosition({v, rt->anchoredPosition().y});
      else
        t.localPosition.x = v;
      break;
    case AnimProperty::AnchoredPositionY:
      if (rt)
        rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
      else
        t.localPosition.y = v;
      break;
    case AnimProperty::SizeDeltaX:
      withRect([&](RectTransform& r) { r.SetSizeDelta({v, r.sizeDelta().y}); });
      break;
    case AnimProperty::SizeDeltaY:
      withRect([&](RectTransform& r) { r.SetSizeDelta({r.sizeDelta().x, v}); });
      break;
    case AnimProperty::AnchorMinX:
      withRect([&](RectTransform& r) { r.SetAnchorMin({v, r.anchorMin().y}); });
      break;
    case AnimProperty::AnchorMinY:
      withRect([&](RectTransform& r) { r.SetAnchorMin({r.anchorMin().x, v}); });
      break;
    case AnimProperty::AnchorMaxX:
      withRect([&](RectTransform& r) { r.SetAnchorMax({v, r.anchorMax().y}); });
      break;
    case AnimProperty::AnchorMaxY:
      withRect([&](RectTransform& r) { r.SetAnchorMax({r.anchorMax().x, v}); });
      break;
    case AnimProperty::PivotX:
      withRect([&](RectTransform& r) { r.SetPivot({v, r.pivot().y}); });
      break;
    case AnimProperty::PivotY:
      withRect([&](RectTransform& r) { r.SetPivot({r.pivot().x, v}); });
      break;
    case AnimProperty::LocalScaleX:
      t.localScale.x = v;
      break;
    case AnimProperty::LocalScaleY:
      t.localScale.y = v;
      break;
    case AnimProperty::LocalScaleZ:
      t.localScale.z = v;
      break;
    case AnimProperty::RotationZ:
      t.localEulerAngles.z = v;
      break;
    case AnimProperty::GroupAlpha:
      if (auto* cg = o->GetComponent<CanvasGroup>())
        cg->alpha = v;
      else if (g)
        g->color.a = v;
      break;
    case AnimProperty::ColorR:
      if (g) g->color.r = v;
      break;
    case AnimProperty::ColorG:
      if (g) g->color.g = v;
      break;
    case AnimProperty::ColorB:
      if (g) g->color.b = v;
      break;
    case AnimProperty::ColorA:
      if (g) g->color.a = v;
      break;
    case AnimProperty::FillAmount:
      if (auto* img = o->GetComponent<Image>()) img->SetFillAmount(Clamp01(v));
      break;
    case AnimProperty::Active:
      // A value of exactly 0.5 counts as inactive.
      o->SetActive(v > 0.5f);
      break;
  }
}

}  // namespace

void Animator::OnEnable() { Registry().emplace_back(this); }

void Animator::OnDisable() {
  // Entries whose animator is already gone are swept out in the same pass.
  std::erase_if(Registry(), [this](const Ref<Animator>& r) { return !r.alive() || r.get() == this; });
}

void Animator::UpdateAll() {
  // Works on a copy, since an event handler may enable or disable animators and so change the
  // registry during the loop. One added meanwhile waits for the next call; one disabled is passed
  // over by the check below.
  auto list = Registry();
  for (auto& ref : list) {
    Animator* a = ref.get();
    if (!a || !a->isActiveAndEnabled()) continue;
    double dt = a->updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    a->Advance(float(dt));
  }
  std::erase_if(Registry(), [](const Ref<Animator>& r) { return !r.alive(); });
}

// Looked up afresh on each call and not cached, so a path can follow objects that come and go
// after binding. Callers skip a curve whose object is null.
GameObject* Animator::Resolve(const std::string& path) const {
  if (path.empty()) return gameObject();
  return gameObject()->Find(path);
}

// Must run before params_ is used, because params_ is indexed by position in
// controller->parameters. It compares pointers, so assigning the same controller again changes
// nothing. A different one resets parameters to their defaults and drops the current state;
// Advance then enters the default state.
void Animator::EnsureBound() {
  if (bound_ == controller) return;
  bound_ = controller;
  params_.clear();
  defaults_.clear();
  state_ = -1;
  if (!controller) return;
  for (const auto& p : controller->parameters) params_.push_back(p.defaultValue);
  for (const auto& s : controller->states) {
    if (!s.clip) continue;
    for (const auto& c : s.clip->curves) {
      GameObject* o = Resolve(c.path);
      if (!o) continue;
      auto key = std::make_pair(o, static_cast<int>(c.property));
      // Curves in several states may drive the same property of an object; one entry serves them
      // all. Everything is read before this binding writes anything.
      if (!defaults_.count(key)) defaults_[key] = Bound{Ref<GameObject>(o), c.property, Read(o, c.property)};
    }
  }
}

// Each entry counts as new, even into the state already playing. freshState_ makes the next event
// window include its start, so an event at time 0 can fire, and generation_ tells code further up
// the call stack that a state was entered.
void Animator::Enter(int state, float time) {
  state_ = state;
  time_ = time;
  freshState_ = true;
  ++generation_;
}

// Gives an index into params_, or -1 when the name is unknown or has another type. A Trigger
// passes where a Bool is asked for, but not the reverse. The warning is given once per name,
// whichever of the two was wrong.
int Animator::Param(const std::string& name, ParameterType type) const {
  if (!controller) return -1;
  int i = controller->FindParameter(name);
  bool typeOk = i >= 0 && (controller->parameters[i].type == type ||
                           (type == ParameterType::Bool && controller->parameters[i].type == ParameterType::Trigger));
  if (!typeOk) {
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
      warned_.push_back(name);
      Log::Warning(Log::Format("Animator on '{0}': no parameter '{1}' of that type",
                               gameObject() ? gameObject()->name() : std::string(), name));
    }
    return -1;
  }
  return i;
}

void Animator::SetBool(const std::string& name, bool value) {
  EnsureBound();
  if (int i = Param(name, ParameterType::Bool); i >= 0) params_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
  // Binding is lazy, so even a read may have to bind first; otherwise params_ could still belong
  // to the previous controller.
  const_cast<Animator*>(this)->EnsureBound();
  int i = Param(name, ParameterType::Bool);
  return i >= 0 && params_[i] > 0.5f;
}
void Animator::SetTrigger(const std::string& name) {
  EnsureBound();
  if (int i = Param(name, ParameterType::Trigger); i >= 0) params_[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  EnsureBound();
  if (int i = Param(name, ParameterType::Trigger); i >= 0) params_[i] = 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  EnsureBound();
  if (int i = Param(name, ParameterType::Float); i >= 0) params_[i] = value;
}
float Animator::GetFloat(const std::string& name) const {
  const_cast<Animator*>(this)->EnsureBound();
  int i = Param(name, ParameterType::Float);
  return i >= 0 ? params_[i] : 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  EnsureBound();
  // Kept as a float, which holds whole numbers exactly up to 16777216 in size.
  if (int i = Param(name, ParameterType::Int); i >= 0) params_[i] = float(value);
}
int Animator::GetInteger(const std::string& name) const {
  const_cast<Animator*>(this)->EnsureBound();
  int i = Param(name, ParameterType::Int);
  return i >= 0 ? int(std::lround(params_[i])) : 0;
}

void Animator::Play(const std::string& stateName, float normalized) {
  EnsureBound();
  if (!controller) return;
  int s = controller->FindState(stateName);
  if (s < 0) {
    Log::Warning(Log::Format("Animator on '{0}': no state '{1}'", gameObject()->name(), stateName));
    return;
  }
  const auto& clip = controller->states[s].clip;
  // normalized is a fraction of the clip: 0.5 of a 2 second clip starts at 1 second. Earlier
  // events are not fired, but one at exactly 1 second fires on the next Advance that moves time.
  // Without a clip the time is 0.
  Enter(s, normalized * (clip ? clip->length() : 0));
  Sample();
}

void Animator::Rebind() {
  // Clearing bound_ stops EnsureBound from returning early. That call then reads the present,
  // already animated values as defaults, which the loop corrects. If x was 10 when first bound and
  // is now 40, the new entry records 40; then 10 is written to both the object and the entry.
  bound_.reset();
  std::map<std::pair<GameObject*, int>, Bound> previous;
  previous.swap(defaults_);
  EnsureBound();
  // Put back what the previous binding found, so repeated rebinds return to the same pose.
  for (auto& [key, b] : previous) {
    // The map key is a raw pointer that may outlive its object, so the object is reached through
    // the Ref.
    if (GameObject* o = b.target.get()) {
      Write(o, b.property, b.defaultValue);
      if (defaults_.count(key)) defaults_[key].defaultValue = b.defaultValue;
    }
  }
  if (!controller || controller->states.empty()) return;
  Enter(controller->defaultState, 0);
  Sample();
}

std::string Animator::currentStateName() const {
  if (!controller || state_ < 0 || state_ >= int(controller->states.size())) return {};
  return controller->states[state_].name;
}

// Not wrapped for loops: 2.5 means halfway through the third pass. A state with no clip or a zero
// length reports 1, so a transition with an exit time of 1 can leave it at once.
float Animator::normalizedTime() const {
  if (!controller || state_ < 0) return 0;
  const auto& clip = controller->states[state_].clip;
  float length = clip ? clip->length() : 0;
  return length > 0 ? time_ / length : 1.0f;
}

// Takes the first transition that holds, looking at any-state ones in pass 0 and those of the
// current state in pass 1, each in the order added. At most one is taken per call, so a chain of
// states moves one step per Advance.
bool Animator::TryTransitions() {
  auto holds = [&](const AnimatorTransition& t) {
    // Without this, an any-state transition would restart its own target on each update while its
    // conditions held. A transition that names its state as both ends is still allowed.
    if (t.from == -1 && t.to == state_) return false;
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    // All conditions must hold; an empty list passes.
    for (const auto& c : t.conditions) {
      int i = controller->FindParameter(c.parameter);
      if (i < 0) return false;
      float v = params_[i];
      switch (c.mode) {
        case AnimatorCondition::Mode::If:
          if (v <= 0.5f) return false;
          break;
        case AnimatorCondition::Mode::IfNot:
          if (v > 0.5f) return false;
          break;
        case AnimatorCondition::Mode::Greater:
          // Written as a negation so that a NaN value fails the condition.
          if (!(v > c.threshold)) return false;
          break;
        case AnimatorCondition::Mode::Less:
          if (!(v < c.threshold)) return false;
          break;
        case AnimatorCondition::Mode::Equals:
          if (v != c.threshold) return false;
          break;
        case AnimatorCondition::Mode::NotEqual:
          if (v == c.threshold) return false;
          break;
      }
    }
    return true;
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : controller->transitions) {
      if ((pass == 0) != (t.from == -1)) continue;
      if (pass == 1 && t.from != state_) continue;
      if (!holds(t)) continue;
      // Only the transition taken uses up its triggers. One raised at 0.3 of a clip, for a
      // transition with exit time 1, stays raised until the clip gets there.
      for (const auto& c : t.conditions) {
        int i = controller->FindParameter(c.parameter);
        if (i >= 0 && controller->parameters[i].type == ParameterType::Trigger) params_[i] = 0;
      }
      Enter(t.to, 0);
      return true;
    }
  }
  return false;
}

void Animator::Advance(float seconds) {
  EnsureBound();
  if (!controller || controller->states.empty()) return;
  if (state_ < 0) Enter(controller->defaultState, 0);
  // Writes the new state's first pose even if the step below is 0, as while the game is paused.
  if (TryTransitions()) Sample();
  float dt = seconds * speed * controller->states[state_].speed;
  if (!(dt > 0)) return;  // speed 0 (or less) holds the clip: nothing advances, no event fires
  float from = time_;
  time_ += dt;
  // Read and cleared before the events fire: a handler that calls Play sets freshState_ again for
  // its own state, and clearing it afterwards would lose that state's events at its start time.
  bool inclusive = freshState_;
  freshState_ = false;
  uint64_t generation = generation_;
  FireEvents(from, time_, inclusive);
  // A handler that called Play or Rebind has already written the new state's pose.
  if (generation == generation_ && IsAlive()) Sample();
}

// Gathers the events after from and up to to, with from itself included for a fresh state. Leaving
// the start out otherwise keeps an event on the boundary from firing in two successive advances.
void Animator::FireEvents(float from, float to, bool inclusiveStart) {
  const auto& clip = controller->states[state_].clip;
  if (!clip || clip->events.empty()) return;
  float length = clip->length();
  struct Due {
    float at;
    size_t index;
  };
  std::vector<Due> due;
  auto inWindow = [&](float t) { return (inclusiveStart ? t >= from : t > from) && t <= to; };
  for (size_t i = 0; i < clip->events.size(); ++i) {
    float e = clip->events[i].time;
    if (clip->loop && length > 0) {
      // Starts at the pass that from lies in. With length 1, an event at 0.25 and a step from 0.9
      // to 2.3, k runs from 0 to 2 and the times 1.25 and 2.25 fall in the window.
      for (long k = long(std::floor(from / length)); float(k) * length <= to; ++k) {
        float t = float(k) * length + e;
        if (inWindow(t)) due.push_back({t, i});
        if (e >= length) break;
      }
    } else if (inWindow(e)) {
      due.push_back({e, i});
    }
  }
  // Gathering goes event by event, so a step over two passes may list 0.2, 1.2, 0.8, 1.8; sorting
  // restores time order, and equal times keep the clip's order.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  uint64_t generation = generation_;
  std::shared_ptr<const AnimationClip> keep = clip;  // a handler may swap the controller
  for (const Due& d : due) {
    Dispatch(keep->events[d.index]);
    // A handler that changed state, rebound or disabled us ends this pass.
    if (!IsAlive() || generation != generation_ || !isActiveAndEnabled()) return;
  }
}

void Animator::Dispatch(const AnimationEvent& e) {
  bool handled = false;
  GameObject* o = gameObject();
  // Indexed, with the size read again each turn, because a handler may change the component list.
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (!c->IsAlive() || !c->enabled()) continue;
    // The receiver is a separate base beside Component, so only a dynamic_cast can reach it from
    // here.
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) {
      try {
        // The call stands first so that an earlier success does not short-circuit it: later
        // receivers still get the event.
        handled = r->ReceiveAnimationEvent(e) || handled;
      } catch (const std::exception& ex) {
        Log::Error(
            Log::Format("Exception in animation event '{0}' on '{1}': {2}", e.functionName, o->name(), ex.what()));
        // A handler that threw did exist, so the missing-handler warning below stays quiet.
        handled = true;
      }
    }
    if (!o->IsAlive()) return;
  }
  // The prefix keeps event names apart from the parameter names that share warned_.
  if (!handled && std::find(warned_.begin(), warned_.end(), "event:" + e.functionName) == warned_.end()) {
    warned_.push_back("event:" + e.functionName);
    Log::Warning(Log::Format("Animator on '{0}': no handler for animation event '{1}'", o->name(), e.functionName));
  }
}

// Maps time_ to a time in the clip and leaves time_ itself running on. With length 2 and time_ 5,
// a looping clip is read at 1 and any other at 2, which holds its last pose. A zero length is read
// at 0, since fmod by 0 gives NaN.
void Animator::Sample() {
  if (!controller || state_ < 0) return;
  const auto& clip = controller->states[state_].clip;
  if (!clip) return;
  float length = clip->length();
  float t = time_;
  if (length <= 0)
    t = 0;
  else if (clip->loop)
    t = std::fmod(time_, length);
  else
    t = std::min(time_, length);
  for (const auto& c : clip->curves) {
    GameObject* o = Resolve(c.path);
    if (!o) continue;
    Write(o, c.property, c.curve.Evaluate(t));
  }
}

}  // namespace Engine::UI

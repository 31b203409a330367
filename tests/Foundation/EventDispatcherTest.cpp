// The event bus: order, equality of callbacks, the failure rule and the entry bookkeeping.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Foundation/EventDispatcher.h"
#include "Foundation/EventDispatcherExtension.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Support/EngineFixture.h"

using Korvel::EventCallback;
using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::EventParams;

namespace {

// Registers callbacks on the static EventDispatcher, posts events and reads back who was called
// and in what order. Each Listener writes its label into one shared list, with "()" added by the
// method without arguments and "!" by the failing one, so a single comparison shows both the order
// and the method used. The dispatcher's listeners belong to no test object, so the fixture clears
// them around every test. Several tests then use ListenerCount or the warning from RemoveListener
// to see what the dispatcher still holds.
struct Listener : Engine::Component {
  std::vector<std::string>* calls = nullptr;
  std::string label;
  Engine::Component* lastSender = nullptr;
  // Only the address is kept, to tell a shared payload from a copy. It must not be read through
  // once the post is over, since the payload may have been a temporary.
  const EventParams* lastParams = nullptr;

  void OnBeat(Engine::Component* sender, const EventParams& params) {
    lastSender = sender;
    lastParams = &params;
    calls->push_back(label);
  }
  void OnBeatQuietly() { calls->push_back(label + "()"); }
  void Fail(Engine::Component*, const EventParams&) {
    // The call is recorded before the throw, so the list shows that the failing listener was
    // reached.
    calls->push_back(label + "!");
    throw std::runtime_error("slot is gone");
  }
};

class EventDispatcherTest : public TestSupport::EngineTest {
 protected:
  std::vector<std::string> calls;

  void SetUp() override {
    EngineTest::SetUp();
    // Listeners left by earlier code in the same process would otherwise be called here and
    // disturb the expected order.
    EventDispatcher::ClearAllListener();
  }
  void TearDown() override {
    // Callbacks go before the engine is torn down, so none is left pointing at a listener that no
    // longer exists.
    EventDispatcher::ClearAllListener();
    EngineTest::TearDown();
  }
  // The calls pointer has to be set before any event is posted, because the callbacks use it
  // without a check.
  Listener* Make(const std::string& label) {
    auto* l = Engine::GameObject::Create(label)->AddComponent<Listener>();
    l->calls = &calls;
    l->label = label;
    return l;
  }
};

TEST_F(EventDispatcherTest, ListenersRunInRegistrationOrderWithTheSameSenderAndPayload) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  EventDispatcher::RegisterListener(EventID::HeadphonePlayAlone, EventCallback(a, &Listener::OnBeat));
  EventDispatcher::RegisterListener(EventID::HeadphonePlayAlone, EventCallback(b, &Listener::OnBeat));
  EventParams payload{std::any(7)};
  // The sender is whatever component the poster passes; here it is b, itself a listener, and a
  // must still see b as the sender.
  EventDispatcher::PostEvent(EventID::HeadphonePlayAlone, b, payload);

  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(a->lastSender, b);
  EXPECT_EQ(a->lastParams, &payload) << "one payload shared by every listener, not copied";
  EXPECT_EQ(b->lastParams, &payload);
}

TEST_F(EventDispatcherTest, PostingAnIdWithoutListenersDoesNothingAndLogsNothing) {
  Engine::LogCapture log;
  // Sender and payload may both be left out.
  EventDispatcher::PostEvent(EventID::Victory);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 0);
}

TEST_F(EventDispatcherTest, TheSameCallbackTwiceRunsTwiceAndOneRemovalTakesOnlyOne) {
  Listener* a = Make("a");
  EventDispatcher::RegisterListener(EventID::StartBeatFrame, EventCallback(a, &Listener::OnBeat));
  EventDispatcher::RegisterListener(EventID::StartBeatFrame, EventCallback(a, &Listener::OnBeat));
  EventDispatcher::PostEvent(EventID::StartBeatFrame);
  EXPECT_EQ(calls.size(), 2u);

  // A newly built callback is enough for removal, because object and method are compared rather
  // than the identity of the callback. Only one of the two equal entries goes, so each
  // registration needs its own removal.
  EventDispatcher::RemoveListener(EventID::StartBeatFrame, EventCallback(a, &Listener::OnBeat));
  calls.clear();
  EventDispatcher::PostEvent(EventID::StartBeatFrame);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventDispatcherTest, CallbacksAreEqualOnlyForTheSameMethodOnTheSameObject) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  EXPECT_EQ(EventCallback(a, &Listener::OnBeat), EventCallback(a, &Listener::OnBeat));
  EXPECT_FALSE(EventCallback(a, &Listener::OnBeat) == EventCallback(b, &Listener::OnBeat));
  EXPECT_FALSE(EventCallback(a, &Listener::OnBeat) == EventCallback(a, &Listener::Fail));
  EXPECT_FALSE(EventCallback(a, &Listener::OnBeatQuietly) == EventCallback(a, &Listener::OnBeat));

  // Lambdas have no object and method to compare. A copy equals its original, but a second lambda
  // with the same text does not, so whoever registers one must keep the callback in order to
  // remove it.
  EventCallback lambda([](Engine::Component*, const EventParams&) {});
  EventCallback copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_FALSE(lambda == EventCallback([](Engine::Component*, const EventParams&) {}));
}

TEST_F(EventDispatcherTest, RemovingAnotherObjectsCallbackLeavesTheListIntact) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  EventDispatcher::RegisterListener(EventID::RemoveAllBeat, EventCallback(a, &Listener::OnBeat));
  Engine::LogCapture log;
  // The id has a list, but b's callback is not in it. That case is silent, unlike removal from an
  // id without any list, which logs a warning.
  EventDispatcher::RemoveListener(EventID::RemoveAllBeat, EventCallback(b, &Listener::OnBeat));
  EXPECT_TRUE(log.Lines().empty()) << "a callback not in an existing list is ignored silently";
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::RemoveAllBeat), 1);
}

TEST_F(EventDispatcherTest, ALambdaIsRemovedByItsOwnCopy) {
  int runs = 0;
  EventCallback counter([&runs](Engine::Component*, const EventParams&) { ++runs; });
  EventDispatcher::RegisterListener(EventID::UpdateData, counter);
  EventDispatcher::PostEvent(EventID::UpdateData);
  EventDispatcher::RemoveListener(EventID::UpdateData, counter);
  EventDispatcher::PostEvent(EventID::UpdateData);
  EXPECT_EQ(runs, 1);
}

TEST_F(EventDispatcherTest, AThrowingListenerIsLoggedDroppedAndTheOthersStillRun) {
  Listener* a = Make("a");
  Listener* bad = Make("bad");
  Listener* c = Make("c");
  EventDispatcher::RegisterListener(EventID::CheckPlayOnly, EventCallback(a, &Listener::OnBeat));
  EventDispatcher::RegisterListener(EventID::CheckPlayOnly, EventCallback(bad, &Listener::Fail));
  EventDispatcher::RegisterListener(EventID::CheckPlayOnly, EventCallback(c, &Listener::OnBeat));

  Engine::LogCapture log;
  // The exception does not reach the poster. It is logged with the event's name and its message,
  // and the loop goes on to c.
  EventDispatcher::PostEvent(EventID::CheckPlayOnly);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "bad!", "c"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Error when PostEvent : CheckPlayOnly, message : slot is gone"));

  calls.clear();
  EventDispatcher::PostEvent(EventID::CheckPlayOnly);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"})) << "the failing listener is gone for good";
}

TEST_F(EventDispatcherTest, AnIdWhoseOnlyListenerThrowsLosesItsEntry) {
  Listener* bad = Make("bad");
  EventDispatcher::RegisterListener(EventID::Lose, EventCallback(bad, &Listener::Fail));
  // The failing listener is the only one, so dropping it leaves the list empty and the id is
  // removed with it.
  EventDispatcher::PostEvent(EventID::Lose);
  Engine::LogCapture log;
  // ListenerCount also answers 0 for an id that was never registered, so the warning is what shows
  // that the entry itself has gone.
  EventDispatcher::RemoveListener(EventID::Lose);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "RemoveListener, event : Lose, no listener found"));
}

TEST_F(EventDispatcherTest, RemovingTheLastListenerRemovesTheIdAndAgainWarns) {
  Listener* a = Make("a");
  EventDispatcher::RegisterListener(EventID::StartBeatFrame, EventCallback(a, &Listener::OnBeat));
  EventDispatcher::RemoveListener(EventID::StartBeatFrame, EventCallback(a, &Listener::OnBeat));
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::StartBeatFrame), 0);

  Engine::LogCapture log;
  // The first removal took the last callback and the id with it, so the same call now finds no
  // list and logs exactly one warning.
  EventDispatcher::RemoveListener(EventID::StartBeatFrame, EventCallback(a, &Listener::OnBeat));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "RemoveListener, event : StartBeatFrame, no listener found"));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(EventDispatcherTest, ListenersAddedDuringAPostWaitForTheNextPost) {
  Listener* late = Make("late");
  EventCallback adder([&](Engine::Component*, const EventParams&) {
    calls.push_back("adder");
    // A post runs only the listeners present when it began. The adder registers again on every
    // post, so after the second one late is in the list twice and a third post would call it
    // twice.
    EventDispatcher::RegisterListener(EventID::ReplayAllBeatFrame, EventCallback(late, &Listener::OnBeat));
  });
  EventDispatcher::RegisterListener(EventID::ReplayAllBeatFrame, adder);
  EventDispatcher::PostEvent(EventID::ReplayAllBeatFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
  calls.clear();
  EventDispatcher::PostEvent(EventID::ReplayAllBeatFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));
}

TEST_F(EventDispatcherTest, AListenerMayPostFromInside) {
  Listener* inner = Make("inner");
  EventDispatcher::RegisterListener(EventID::StartBeatFrame, EventCallback(inner, &Listener::OnBeat));
  // The inner post finishes before the outer listener returns, so anything after it in the lambda
  // would already see its effects.
  EventDispatcher::RegisterListener(EventID::RemoveAllBeat, EventCallback([&](Engine::Component*, const EventParams&) {
                                      calls.push_back("outer");
                                      EventDispatcher::PostEvent(EventID::StartBeatFrame);
                                    }));
  EventDispatcher::PostEvent(EventID::RemoveAllBeat);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(EventDispatcherTest, RemoveRedundanciesDropsCallbacksOfDestroyedObjects) {
  Listener* gone = Make("gone");
  Listener* stays = Make("stays");
  EventDispatcher::RegisterListener(EventID::Mute, EventCallback(gone, &Listener::OnBeat));
  EventDispatcher::RegisterListener(EventID::Mute, EventCallback(stays, &Listener::OnBeat));
  EventDispatcher::RegisterListener(EventID::Unmute, EventCallback(gone, &Listener::OnBeatQuietly));
  // No frame runs between this and the clean-up, so a destroyed object's callbacks must count as
  // dead at once. The pointer gone must not be used after this line.
  Engine::Destroy(gone->gameObject());

  // Mute keeps the callback of stays, while Unmute had only the destroyed object's callback and so
  // loses its whole entry.
  EventDispatcher::RemoveRedundancies();
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Mute), 1);
  Engine::LogCapture log;
  EventDispatcher::RemoveListener(EventID::Unmute);
  EXPECT_TRUE(log.Contains("RemoveListener, event : Unmute, no listener found")) << "emptied ids are removed";
}

TEST_F(EventDispatcherTest, TheExtensionPostsWithTheComponentAsSender) {
  Listener* a = Make("a");
  Listener* poster = Make("poster");
  Korvel::EventDispatcherExtension::RegisterListener(a, EventID::ShowToast, EventCallback(a, &Listener::OnBeat));
  // The first argument of PostEvent becomes the sender, so a sees poster there and not itself,
  // although a was the component passed when registering.
  Korvel::EventDispatcherExtension::PostEvent(poster, EventID::ShowToast, {std::any(std::string("hi"))});
  EXPECT_EQ(a->lastSender, poster);
  Korvel::EventDispatcherExtension::RemoveListener(a, EventID::ShowToast, EventCallback(a, &Listener::OnBeat));
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::ShowToast), 0);
}

}  // namespace

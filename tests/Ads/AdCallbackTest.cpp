/*
 * Checks the answer object handed along with an ad request: copies share one called state, so the
 * first call is delivered and later ones are logged and dropped. An answer tied to a game object
 * falls silent once that object is destroyed, yet still counts as called. An empty one takes calls
 * without effect and stays uncalled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Ads/AdCallback.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Support/EngineFixture.h"

namespace {

using Korvel::Ads::AdCallback;

class AdCallbackTest : public TestSupport::EngineTest {};

TEST_F(AdCallbackTest, AnAnswerIsDeliveredOnceWhateverCopyIsCalled) {
  Engine::LogCapture log;
  std::vector<bool> heard;
  AdCallback answer([&](bool ok) { heard.push_back(ok); });
  AdCallback copy = answer;  // a manager's stored copy and the facade's share the one answer
  copy(true);
  answer(false);
  copy(false);
  // Three calls were made: one is heard and the other two each leave a log line.
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(answer.WasCalled());
  EXPECT_EQ(log.Count("Ads:: an ad answer arrived twice for one request; the second is dropped"), 2);
}

TEST_F(AdCallbackTest, ARequesterDestroyedBeforeTheAnswerHearsNothing) {
  std::vector<bool> heard;
  Engine::GameObject* owner = Engine::GameObject::Create("Requester");
  AdCallback answer(owner, [&](bool ok) { heard.push_back(ok); });
  EXPECT_FALSE(answer.IsRequesterGone());
  Engine::Destroy(owner);
  // Holds straight after Destroy, with no frame in between.
  EXPECT_TRUE(answer.IsRequesterGone());
  answer(true);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(answer.WasCalled()) << "the request is over all the same";
}

TEST_F(AdCallbackTest, AnEmptyCallbackIsSafeToCall) {
  AdCallback none;
  AdCallback null = nullptr;
  none(true);
  null(false);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_FALSE(static_cast<bool>(null));
  EXPECT_FALSE(none.WasCalled());
}

}  // namespace

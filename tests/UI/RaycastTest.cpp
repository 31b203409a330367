// Hit testing front to back: overlaps, graphics that are not raycast targets, canvas groups that stop
// blocking, masks that hide part of a child, and canvases in sorting order.
#include "UIFixture.h"

using Engine::Rect;
using Engine::Vec2;
using namespace Engine::UI;

namespace {

class RaycastTest : public UITest::UIFixture {
 protected:
  std::vector<std::string> HitNames(Vec2 p) {
    std::vector<std::string> names;
    for (const auto& hit : EventSystem::current().RaycastAll(p)) names.push_back(hit.gameObject->name());
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(RaycastTest, OverlapsComeFrontToBackAndRespectTargetsGroupsAndMasks) {
  Canvas* canvas = MakeCanvas();
  Engine::GameObject* root = canvas->gameObject();
  MakeImage(root, "Back", {0, 0, 400, 400});
  MakeImage(root, "Front", {100, 100, 200, 200});
  Image* decoration = MakeImage(root, "Decoration", {150, 150, 50, 50});
  decoration->raycastTarget = false;

  // A group that lets clicks through: nothing inside it is hit.
  RectTransform* groupRect = MakeRect(root, "Group", {350, 350}, {100, 100});
  auto* group = groupRect->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  MakeImage(groupRect->gameObject(), "InGroup", {0, 0, 100, 100});

  // A mask over x 500..600; its child reaches to x 700, and the part beyond 600 is not hit.
  RectTransform* maskRect = MakeRect(root, "Mask", {550, 50}, {100, 100});
  maskRect->gameObject()->AddComponent<RectMask>();
  auto* masked = MakeImage(maskRect->gameObject(), "Masked", {0, 0, 200, 100});
  masked->rectTransform()->SetAnchors({0, 0}, {0, 0});
  masked->rectTransform()->SetPivot({0, 0});
  masked->rectTransform()->SetAnchoredPosition({0, 0});

  EXPECT_EQ(HitNames({50, 50}), (Names{"Back"}));
  EXPECT_EQ(HitNames({160, 160}), (Names{"Front", "Back"}));  // the decoration above them is skipped
  EXPECT_EQ(HitNames({350, 350}), (Names{"Back"}));           // the group blocks nothing
  EXPECT_EQ(HitNames({550, 50}), (Names{"Masked"}));
  EXPECT_EQ(HitNames({650, 50}), (Names{}));  // masked away
  group->blocksRaycasts = true;
  EXPECT_EQ(HitNames({350, 350}), (Names{"InGroup", "Back"}));
  // Sibling order is drawing order: moving Back last puts it in front.
  root->Find("Back")->SetAsLastSibling();
  EXPECT_EQ(HitNames({160, 160}), (Names{"Back", "Front"}));
}

TEST_F(RaycastTest, HigherSortingOrderCanvasIsHitFirstAndCanvasesWithoutRaycasterAreSkipped) {
  Canvas* low = MakeCanvas("Low");
  Canvas* high = MakeCanvas("High");
  high->sortingOrder = 5;
  MakeImage(low->gameObject(), "LowImage", {0, 0, 100, 100});
  MakeImage(high->gameObject(), "HighImage", {0, 0, 100, 100});
  auto* silentGo = Engine::GameObject::Create("Silent");
  auto* silent = silentGo->AddComponent<Canvas>();
  silent->sortingOrder = 10;
  MakeImage(silentGo, "SilentImage", {0, 0, 100, 100});
  EXPECT_EQ(HitNames({50, 50}), (Names{"HighImage", "LowImage"}));
  high->sortingOrder = -1;
  EXPECT_EQ(HitNames({50, 50}), (Names{"LowImage", "HighImage"}));
}

TEST_F(RaycastTest, InactiveAndDisabledGraphicsAreNotHit) {
  Canvas* canvas = MakeCanvas();
  Image* a = MakeImage(canvas->gameObject(), "A", {0, 0, 100, 100});
  Image* b = MakeImage(canvas->gameObject(), "B", {0, 0, 100, 100});
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(HitNames({50, 50}), (Names{}));
  a->SetEnabled(true);
  EXPECT_EQ(HitNames({50, 50}), (Names{"A"}));
}

}  // namespace

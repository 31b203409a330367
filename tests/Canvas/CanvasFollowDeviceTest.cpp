// Fitting the canvas scaler and the camera to the device's aspect ratio from the table of devices.
#include "Canvas/CanvasFollowDevice.h"
#include "CanvasFixture.h"
#include "Platform/UI/Camera.h"

namespace CanvasTest {
namespace {

// Runs CanvasFollowDevice on screens of different shapes and reads back what it wrote to the
// camera and the canvas scaler. Make sets the screen size and builds the objects, but the fit
// itself happens when a frame runs, so tests adjust switches after Make and call Frames before
// they read a result. The camera and scaler pointers belong to the latest Make call; after a
// runtime reset they must not be used until Make has run again.
class CanvasFollowDeviceTest : public CanvasFixture {
 protected:
  // A camera (size 7, so a change shows) and a canvas with a scaler and the fitting component.
  CanvasFollowDevice* Make(int width, int height, std::vector<ResolutionInfor> table = DefaultResolutions()) {
    Engine::Screen::SetSize(width, height);
    // The scope lasts until Make returns, so it also covers the assignment of the table below.
    Engine::BuildScope build;
    Engine::GameObject* cameraGo = Engine::GameObject::Create("Main Camera");
    cameraGo->tag = "MainCamera";
    camera = cameraGo->AddComponent<Engine::UI::Camera>();
    camera->orthographicSize = 7;
    Engine::GameObject* go = Engine::GameObject::Create("Canvas");
    go->AddComponent<Engine::UI::Canvas>();
    scaler = go->AddComponent<Engine::UI::CanvasScaler>();
    auto* fit = go->AddComponent<CanvasFollowDevice>();
    fit->Resolutions = std::move(table);
    return fit;
  }
  Engine::UI::Camera* camera = nullptr;
  Engine::UI::CanvasScaler* scaler = nullptr;
};

TEST_F(CanvasFollowDeviceTest, TheDefaultTableAgainstTheDeviceCases) {
  struct Case {
    const char* what;
    int width, height;
    int row;      // CurrentIndexCam afterwards
    float size;   // camera size afterwards
    float match;  // scaler match afterwards
    Engine::Vec2 reference;
  };
  // Row 0 is expected both for the square screen and for a screen that fits no row, so the row
  // alone cannot tell them apart. The camera size does: 5 was written by a fit, 7 is the value
  // Make left there.
  const Case cases[] = {
      {"16:9 landscape: Iphone 7 exactly", 1920, 1080, 3, 5, 0.5f, {1920, 1080}},
      {"16:9 portrait: Iphone 7 exactly", 1080, 1920, 3, 5, 0.5f, {1080, 1920}},
      {"2.0 between Iphone 7 and XS Max: match of the lower row", 2000, 1000, 3, 5, 0.5f, {1920, 1080}},
      {"2.20: within 0.05 of XS Max", 2200, 1000, 4, 5, 0.3f, {1920, 1080}},
      {"square", 1000, 1000, 0, 5, 1.0f, {1920, 1080}},
      {"3.2 matches no row: size untouched, match by the reference rule", 3200, 1000, 0, 7, 1.0f, {1920, 1080}},
      {"3.2 portrait matches no row either: narrower than the reference, match width",
       1000,
       3200,
       0,
       7,
       0.0f,
       {1080, 1920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset, the scene would hold one more MainCamera and Canvas for each case already
    // run.
    Engine::Runtime::Reset();
    CanvasFollowDevice* fit = Make(c.width, c.height);
    Frames(1);
    EXPECT_EQ(fit->CurrentIndexCam(), c.row);
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
    EXPECT_EQ(scaler->uiScaleMode, Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, c.reference);
    // Only a screen strictly taller than wide counts as inverted: 1000 x 1000 expects false.
    EXPECT_EQ(fit->IsInvert, c.height > c.width);
    EXPECT_GE(fit->AspectCam, 1.0f) << "long side over short side";
  }
}

TEST_F(CanvasFollowDeviceTest, SizesInterpolateBetweenRowsAndALaterCloseRowStillAppliesExactly) {
  // Each row reads name, aspect, orthographic size, field of view, match.
  std::vector<ResolutionInfor> table = {{"A", 1.0f, 4, 40, 1}, {"B", 2.0f, 8, 80, 0.25f}, {"C", 2.2f, 12, 90, 0.1f}};
  struct Case {
    int width;
    int row;
    float size;
    float match;
  };
  // 1.5: halfway A–B; 2.18: first between B and C, then within 0.05 of C, which wins.
  for (const Case& c : {Case{1500, 0, 6, 1}, Case{2180, 2, 12, 0.1f}, Case{1250, 0, 5, 1}}) {
    SCOPED_TRACE(c.width);
    Engine::Runtime::Reset();
    CanvasFollowDevice* fit = Make(c.width, 1000, table);
    Frames(1);
    EXPECT_EQ(fit->CurrentIndexCam(), c.row);
    // 1.25 lies a quarter of the way from A to B: 4 + 0.25 * 4 = 5. At 2.18, interpolation alone
    // would give 8 + 0.9 * 4 = 11.6, so 12 proves that row C was applied.
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4);
    // Match is not interpolated. At 1.5 it stays at A's 1, where the halfway value would be 0.625.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
  }
  Engine::Runtime::Reset();
  Make(1500, 1000, table);
  // Switched before the first frame, so the first fit already meets a perspective camera. At 1.5
  // the field of view is halfway between 40 and 80.
  camera->orthographic = false;
  Frames(1);
  EXPECT_NEAR(camera->fieldOfView, 60, 1e-4) << "a perspective camera takes the field of view";
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
}

TEST_F(CanvasFollowDeviceTest, ASwitchedOffPartIsLeftAlone) {
  CanvasFollowDevice* fit = Make(1920, 1080);
  fit->changeCamSize = false;
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
  fit->changeCanvasScaler = false;
  fit->changeCamSize = true;
  // The new shape is what triggers the second fit; changing the switches leaves the screen as it
  // was.
  Engine::Screen::SetSize(1000, 1000);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.0f) << "the reference rule only: narrower, so match width";
}

TEST_F(CanvasFollowDeviceTest, AResizedScreenReFitsInTheNextFrameAndPostsChangeCamera) {
  int posts = 0;
  Korvel::EventCallback listener([&](Engine::Component*, const Korvel::EventParams&) { ++posts; });
  // Registered before Make, so that the fit at start is counted too.
  Korvel::EventDispatcher::RegisterListener(Korvel::EventID::ChangeCamera, listener);
  CanvasFollowDevice* fit = Make(1920, 1080);
  Frames(3);
  EXPECT_EQ(posts, 1) << "fitted once at start; an unchanged screen does not re-fit";
  Engine::Screen::SetSize(2220, 1000);
  Frames(1);
  EXPECT_EQ(posts, 2);
  EXPECT_EQ(fit->CurrentIndexCam(), 5);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.2f);
  EXPECT_FLOAT_EQ(fit->Aspect(), 2.22f);
  Engine::Screen::SetSize(2225, 1000);  // within 0.01 of the fitted aspect
  Frames(1);
  // 2225 / 1000 is 2.225, only 0.005 away from the fitted 2.22, so no second fit and no post.
  EXPECT_EQ(posts, 2);
  // The callback holds a reference to the local counter, so it has to leave the dispatcher before
  // the test returns.
  Korvel::EventDispatcher::RemoveListener(Korvel::EventID::ChangeCamera, listener);
}

}  // namespace
}  // namespace CanvasTest

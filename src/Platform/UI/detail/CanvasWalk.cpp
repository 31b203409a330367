/*
 * Finds what a frame has to draw and flattens each canvas into a list of graphics with screen
 * matrix, clips and alpha. CollectScene walks all loaded scenes once and sorts canvases and world
 * renderers; WalkCanvas then takes one collected canvas, sets up its root matrix and visits its
 * objects. During that visit rectangles are resolved, layouts arranged and size-change handlers
 * called, so a walk changes the scene as well as reading it. Parents are handled before children,
 * because each child works from its parent's resolved state.
 */
#include "Platform/UI/detail/CanvasWalk.h"
#include "Platform/UI/SortingLayer.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventHandlers.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/WorldRenderer.h"

namespace Engine::UI::detail {

// Transforms all four corners and takes their extremes, so a rotated rectangle yields its upright
// bounds: a 2×2 square turned by 45° becomes about 2.83×2.83.
Rect ScreenBounds(const Affine2D& m, Rect r) {
  const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                     m.Apply({r.xMax(), r.y})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// An empty a means no clip yet, so b is the result. Rectangles that do not meet give a zero-sized
// one, not nullopt, which would mean unclipped: x 0–50 against 80–100 gives a width of max(0, −30)
// = 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

namespace {

// Lower passes are drawn first: world canvases, then camera canvases, then overlays. The pass
// comes from the root, so a nested canvas stays in its root's pass.
int PassOf(const CanvasBatch& b) {
  switch (b.root->renderMode) {
    case RenderMode::WorldSpace:
      return 0;
    case RenderMode::ScreenSpaceCamera:
      return 1;
    case RenderMode::ScreenSpaceOverlay:
      return 2;
  }
  return 2;
}

struct Collector {
  SceneUI& out;
  Camera* firstCamera = nullptr;

  // Goes depth first, parents before children, so the lists start out in scene order, which the
  // stable sorts keep for ties. An inactive object ends the search of its whole subtree.
  void Visit(GameObject* o, Canvas* root) {
    if (!o->IsAlive() || !o->activeInHierarchy()) return;
    Canvas* here = nullptr;
    for (const auto& c : o->components()) {
      if (!c->IsAlive() || !c->enabled()) continue;
      Behaviour* b = Behaviour::Of(c.get());
      if (!b) continue;
      switch (b->kind()) {
        case BehaviourKind::Canvas:
          if (!here) here = static_cast<Canvas*>(b);
          break;
        case BehaviourKind::Camera: {
          auto* cam = static_cast<Camera*>(b);
          // The first camera is only a fallback; a camera tagged MainCamera wins even when it is
          // found later.
          if (!firstCamera) firstCamera = cam;
          if (!out.camera && o->tag == "MainCamera") out.camera = cam;
          break;
        }
        case BehaviourKind::WorldRenderer:
          out.renderers.push_back(static_cast<WorldRenderer*>(b));
          break;
        case BehaviourKind::SpriteMask:
          if (!out.mask) out.mask = static_cast<SpriteMask*>(b);
          break;
        default:
          break;
      }
    }
    if (here) {
      // An outermost canvas is its own root. A nested one gets a batch only if it overrides
      // sorting; otherwise its graphics belong to the enclosing batch. The root is updated after
      // this test, which needs the root from above.
      if (!root)
        out.canvases.push_back({here, here});
      else if (here->overrideSorting)
        out.canvases.push_back({here, root});
      if (!root) root = here;
    }
    for (const auto& child : o->childrenOwned()) Visit(child.get(), root);
  }
};

// What an object passes down to its children. It is copied at each level, so changes in one branch
// do not reach its siblings. An empty clip means unclipped.
struct State {
  Affine2D toScreen;
  Vec2 size{0, 0};
  Vec2 pivot{0, 0};
  std::optional<Rect> clip;
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
};

struct Walker {
  std::vector<GraphicItem>& out;
  float pixelScale;
  float referencePpu;

  static void NotifySizeChange(GameObject* object) {
    // Indexes and rereads the size at each step, because a handler may add or remove components,
    // which would invalidate iterators.
    for (size_t i = 0; i < object->components().size(); ++i) {
      Component* c = object->components()[i].get();
      if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
      if (auto* l = dynamic_cast<IRectTransformDimensionsChange*>(c)) {
        try {
          l->OnRectTransformDimensionsChange();
        } catch (const std::exception& e) {
          Log::Error(Log::Format("Exception in a size-change handler on '{0}': {1}", object->name(), e.what()));
        }
      }
    }
  }

  void Visit(GameObject* object, const State& parent, bool isBatchRoot) {
    if (!object->IsAlive() || !object->activeInHierarchy()) return;
    // Sort the object's components by kind in one pass.
    RectTransform* rt = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    // Fixed arrays avoid allocating per object. At most four graphics, two effects and two buttons
    // are taken, in component order; further ones are ignored.
    Graphic* graphics[4];
    int graphicCount = 0;
    const MeshEffect* effects[2] = {nullptr, nullptr};
    Button* buttons[2] = {nullptr, nullptr};
    int effectCount = 0, buttonCount = 0;
    bool nestedBatch = false;
    for (const auto& c : object->components()) {
      if (!c->IsAlive()) continue;
      Behaviour* b = Behaviour::Of(c.get());
      if (!b) continue;
      switch (b->kind()) {
        case BehaviourKind::RectTransform:
          rt = static_cast<RectTransform*>(b);
          break;
        case BehaviourKind::Canvas:
          // The batch root is exempt; without that, a nested canvas's own walk would stop at its
          // first object.
          if (!isBatchRoot && b->enabled() && static_cast<Canvas*>(b)->overrideSorting) nestedBatch = true;
          break;
        case BehaviourKind::CanvasGroup:
          if (b->enabled()) group = static_cast<CanvasGroup*>(b);
          break;
        case BehaviourKind::RectMask:
          if (b->enabled()) mask = static_cast<RectMask*>(b);
          break;
        case BehaviourKind::LayoutGroup:
          if (b->enabled()) layout = static_cast<LayoutGroup*>(b);
          break;
        case BehaviourKind::Graphic:
          if (b->enabled() && graphicCount < 4) graphics[graphicCount++] = static_cast<Graphic*>(b);
          break;
        case BehaviourKind::MeshEffect:
          if (b->enabled() && effectCount < 2) effects[effectCount++] = static_cast<MeshEffect*>(b);
          break;
        case BehaviourKind::Selectable:
          // No enabled check here, so a disabled button also receives the groups' interactable
          // flag.
          if (buttonCount < 2) buttons[buttonCount++] = static_cast<Button*>(b);
          break;
        default:
          break;
      }
    }
    if (nestedBatch) return;  // drawn as a canvas of its own

    State s = parent;
    if (rt) {
      // Must precede cachedRect. Children resolve against this size and pivot; an object without a
      // RectTransform passes its parent's on.
      rt->Resolve(parent.size, parent.pivot);
      s.size = rt->cachedRect().size();
      s.pivot = rt->pivot();
      // WalkCanvas has already notified the batch root, so it is left out here.
      if (rt->TakeWalkedSizeChange() && !isBatchRoot) NotifySizeChange(object);
    }
    // For the batch root, WalkCanvas has already put its transform into the matrix; multiplying
    // again would apply it twice.
    if (!isBatchRoot) s.toScreen = parent.toScreen * object->transform().LocalMatrix();
    if (group) {
      // Groups multiply: alpha 0.5 inside 0.5 gives 0.25. With ignoreParentGroups the inner group
      // starts over and gives 0.5.
      if (group->ignoreParentGroups) {
        s.alpha = group->alpha;
        s.blocks = group->blocksRaycasts;
        s.interactable = group->interactable;
      } else {
        s.alpha *= group->alpha;
        s.blocks = s.blocks && group->blocksRaycasts;
        s.interactable = s.interactable && group->interactable;
      }
    }
    for (int i = 0; i < buttonCount; ++i) buttons[i]->SetGroupsInteractable(s.interactable);
    // Needs the matrix set above. The clip covers this object's own graphics as well as its
    // children, and nested masks can only shrink it.
    if (mask && rt) s.clip = Intersect(s.clip, ScreenBounds(s.toScreen, rt->cachedRect()));
    // Runs before the children are visited, so what it sets on them is resolved in this same walk.
    if (layout && rt) layout->Arrange(s.size);

    for (int i = 0; i < graphicCount; ++i) {
      GraphicItem item;
      item.graphic = graphics[i];
      item.toScreen = s.toScreen;
      item.hitClip = s.clip;
      // A graphic that is not maskable escapes the clip when drawn, but its hitClip keeps it.
      item.drawClip = graphics[i]->maskable ? s.clip : std::nullopt;
      item.alpha = s.alpha;
      item.blocksRaycasts = s.blocks;
      item.interactable = s.interactable;
      // A hidden mask graphic is still listed, only flagged, so that users of the list other than
      // drawing can see it.
      item.drawn = !(mask && !mask->showMaskGraphic);
      item.effects[0] = effects[0];
      item.effects[1] = effects[1];
      graphics[i]->SetWalkContext(pixelScale, referencePpu);
      out.push_back(item);
    }
    const auto& children = object->childrenOwned();
    // Added after the parent's own graphics, so children are drawn over them. The child count is
    // reread at each step, since handlers may change it.
    for (size_t i = 0; i < children.size(); ++i) Visit(children[i].get(), s, false);
  }
};

}  // namespace

void CollectScene(SceneUI& out) {
  out.canvases.clear();
  out.renderers.clear();
  out.camera = nullptr;
  out.mask = nullptr;
  Collector collector{out};
  for (Scene* scene : SceneManager::LoadedScenes())
    for (const auto& root : scene->rootObjects()) collector.Visit(root.get(), nullptr);
  if (!out.camera) out.camera = collector.firstCamera;
  // Sorts by pass, then layer, then order, so a high sortingOrder cannot lift a world canvas over
  // an overlay.
  std::stable_sort(out.canvases.begin(), out.canvases.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
    int pa = PassOf(a), pb = PassOf(b);
    if (pa != pb) return pa < pb;
    int la = SortingLayer::GetLayerValueFromName(a.canvas->sortingLayerName);
    int lb = SortingLayer::GetLayerValueFromName(b.canvas->sortingLayerName);
    if (la != lb) return la < lb;
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  std::stable_sort(out.renderers.begin(), out.renderers.end(), [](WorldRenderer* a, WorldRenderer* b) {
    int la = SortingLayer::GetLayerValueFromName(a->sortingLayerName);
    int lb = SortingLayer::GetLayerValueFromName(b->sortingLayerName);
    if (la != lb) return la < lb;
    return a->sortingOrder < b->sortingOrder;
  });
}

// Appends the batch's graphics to out without clearing it. The root rectangle is applied and
// resolved before the matrix is read, since the matrix depends on it.
void WalkCanvas(const CanvasBatch& batch, Camera* camera, std::vector<GraphicItem>& out) {
  Canvas& canvas = *batch.canvas;
  GameObject* root = canvas.gameObject();
  if (!root || !root->activeInHierarchy()) return;
  bool isRoot = batch.canvas == batch.root;
  bool screenSpace = batch.root->renderMode != RenderMode::WorldSpace;
  if (isRoot) canvas.ApplyRootRect();
  Vec2 parentSize{0, 0}, parentPivot{0, 0};
  if (!isRoot) {
    // A nested canvas drawing on its own: place it through its parents as they are now.
    if (GameObject* p = root->parent())
      if (auto* prt = p->GetComponent<RectTransform>()) {
        parentSize = prt->rect().size();
        parentPivot = prt->pivot();
      }
  }
  canvas.rectTransform()->Resolve(parentSize, parentPivot);
  if (canvas.rectTransform()->TakeWalkedSizeChange()) Walker::NotifySizeChange(root);
  // A screen-space root uses only its local matrix, so transforms of objects above it have no
  // effect. Nested and world-space canvases need the full chain; world-space ones then go through
  // the camera.
  Affine2D world = isRoot && screenSpace ? root->transform().LocalMatrix() : root->transform().WorldMatrix();
  if (!screenSpace && camera) world = camera->WorldToScreenMatrix() * world;
  float referencePpu = 100.0f;
  if (auto* scaler = batch.root->GetComponent<CanvasScaler>()) referencePpu = scaler->referencePixelsPerUnit;
  Walker walker{out, screenSpace ? batch.root->scaleFactor() : 1.0f, referencePpu};
  // Starts with no clip and alpha 1, so masks and groups above a nested canvas with its own batch
  // do not reach it.
  State parent;
  parent.size = parentSize;
  parent.pivot = parentPivot;
  parent.toScreen = world;
  walker.Visit(root, parent, true);
}

}  // namespace Engine::UI::detail

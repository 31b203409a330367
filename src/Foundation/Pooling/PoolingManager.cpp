/*
 * Hands out pooled copies and takes them back, with one queue of idle copies per template variant
 * of each pool. GetObject reuses the oldest idle copy or builds a new one; hiding a copy brings it
 * back through BasePooling::OnDisable and PushToPooler. A pool's template list, queues, copy list
 * and container are separate maps under the same name, and SetupPool must have run before a pool
 * is used. UpdatePoolAsset sees to that for pools not declared on the manager, by loading them on
 * first request.
 */
#include "Foundation/Pooling/PoolingManager.h"

#include <algorithm>

#include "Foundation/Random.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Korvel::ObjectPool {

using Engine::GameObject;

void PoolingManager::Awake() {
  SingletonBehaviour::Awake();
  if (!IsAlive()) return;
  UpdateKey();
  Setup();
  // Copies stay out of the queues until the loops end; if each were hidden at once, the next
  // request would reuse it instead of building another. Two templates with amount 10 give 20
  // copies, and DisableAllObject then queues them all.
  for (const auto& item : Serializers.poolAsset)
    for (int i = 0; i < static_cast<int>(item.ListPooling.size()); ++i)
      for (int n = 0; n < item.amount; ++n) GetObject(item.key, nullptr, {}, {}, {}, i);
  DisableAllObject();
}

void PoolingManager::UpdateKey() {
  dictPoolItem.clear();
  // The first item of a key wins; a later one does not replace its templates.
  for (const auto& item : Serializers.poolAsset)
    if (!dictPoolItem.contains(item.key)) dictPoolItem[item.key] = item.ListPooling;
}

void PoolingManager::Setup() {
  for (const auto& [name, templates] : dictPoolItem) SetupPool(name);
}

void PoolingManager::SetupPool(ePoolName name) {
  // One empty queue per template, so a variant index fits both lists. The name is already in
  // dictPoolItem, so this lookup inserts nothing while Setup is looping over that map.
  DisPoolers[name] = std::vector<Queue>(dictPoolItem[name].size());
  ListObj[name].clear();
  if (GameObject* old = parentPoolers[name].get()) Engine::Destroy(old);
  GameObject* container = GameObject::Create(Engine::EnumName(name) + "Parent", gameObject());
  container->transform().SetPosition({});
  parentPoolers[name] = container;
}

void PoolingManager::DisableAllObject() {
  for (auto& [name, copies] : ListObj) {
    for (auto& ref : copies) {
      BasePooling* copy = ref.get();
      if (!copy) continue;
      copy->ResetToParrent();
      // Hiding an active copy normally queues it through OnDisable, which sets the flag tested
      // below.
      copy->gameObject()->SetActive(false);
      // A copy that never woke (built inside an open build) gets no disable step: queue it here.
      if (!copy->IsInPool()) PushToPooler(copy);
    }
  }
}

void PoolingManager::UpdatePoolAsset(ePoolName filename) {
  if (!dictPoolItem.contains(filename)) ReSetup(filename);
}

void PoolingManager::ReSetup(ePoolName filename) {
  PoolingTable table = PoolingTable::Load();
  std::vector<std::string> templates;
  if (const PoolSerializer* entry = table.Find(filename)) {
    templates = entry->ItemPooling.resourcePaths;
  } else {
    Engine::Log::Error(Engine::Log::Format("PoolingManager: pool {0} is neither on the manager nor in {1}",
                                           Engine::EnumName(filename), PoolingTable::kResourcePath));
  }
  // Kept even when empty, so an unknown pool is reported once and then answers nothing.
  dictPoolItem[filename] = std::move(templates);
  SetupPool(filename);
}

// Expects a pool that is set up and an index already checked against its templates, as GetObject
// ensures; the lookup itself has no bounds check.
BasePooling* PoolingManager::CreateCopy(ePoolName name, int index) {
  const std::string& templ = dictPoolItem[name][static_cast<size_t>(index)];
  GameObject* container = parentPoolers[name].get();
  GameObject* root = Engine::Resources::Instantiate(templ, container);
  if (!root) return nullptr;  // the store has logged the unknown template
  auto* copy = root->GetComponent<BasePooling>();
  if (!copy) {
    Engine::Log::Error(Engine::Log::Format("PoolingManager: template {0} of pool {1} has no pooled component", templ,
                                           Engine::EnumName(name)));
    Engine::Destroy(root);
    return nullptr;
  }
  ListObj[name].push_back(copy);
  copy->poolName = name;
  // Name and text are set together: CheckEnum trusts the text, so a template's old text would send
  // the copy to another pool.
  copy->poolNameString = Engine::EnumName(name);
  copy->index = index;
  copy->parrentTrans = container;
  // Saved before GetObject changes the rotation, so later hand-outs can restore it.
  copy->templateRotation = root->transform().localEulerAngles;
  return copy;
}

BasePooling* PoolingManager::GetObject(ePoolName objectName, GameObject* parent, Engine::Vec3 position,
                                       Engine::Vec3 scale, Engine::Vec3 rotation, int index) {
  UpdatePoolAsset(objectName);
  const int variants = static_cast<int>(dictPoolItem[objectName].size());
  if (variants == 0) return nullptr;
  // -1 asks for a random variant; any other index outside the list is logged and answered with
  // null.
  if (index == -1) index = Random::Range(0, variants);
  if (index < 0 || index >= variants) {
    Engine::Log::Error(Engine::Log::Format("PoolingManager: pool {0} has no variant {1} (it has {2})",
                                           Engine::EnumName(objectName), index, variants));
    return nullptr;
  }

  Queue& queue = DisPoolers[objectName][static_cast<size_t>(index)];
  BasePooling* copy = nullptr;
  // Copies destroyed while idle read as null and are dropped here. A queue of two dead copies and
  // then A gives A and ends empty.
  while (!copy && !queue.empty()) {
    copy = queue.front().get();
    queue.pop_front();
  }
  if (!copy) copy = CreateCopy(objectName, index);
  if (!copy) return nullptr;

  auto& listed = ListObj[objectName];
  if (std::find(listed.begin(), listed.end(), copy) == listed.end()) listed.push_back(copy);
  // Cleared before SetActive, otherwise OnEnable would search the queue for a copy that has
  // already left it.
  copy->SetIsInPool(false);
  GameObject* object = copy->gameObject();
  object->SetActive(true);
  // The parent comes first, because the rotation below depends on it. With no parent given, the
  // copy stays under its current one.
  if (parent) object->SetParent(parent, true);

  Engine::Transform& t = object->transform();
  t.SetPosition(position);
  // A zero scale counts as not given and becomes 1, 1, 1; likewise a zero rotation means the
  // template's own.
  t.localScale = scale == Engine::Vec3{} ? Engine::Vec3{1, 1, 1} : scale;
  if (rotation == Engine::Vec3{}) {
    t.localEulerAngles = copy->templateRotation;
  } else {
    // World rotation: take away what the parent chain turns.
    const float parentTurn = object->parent() ? object->parent()->transform().rotationZ() : 0.0f;
    // Only z is corrected: a requested 90 under a parent turned by 30 becomes a local 60, while x
    // and y are used as given.
    t.localEulerAngles = {rotation.x, rotation.y, rotation.z - parentTurn};
  }
  copy->Init({});
  return copy;
}

// Finds the queue an item belongs to, setting its pool up if needed, or null when it has none. The
// pointer goes stale once SetupPool replaces the pool's queues, so use it at once.
PoolingManager::Queue* PoolingManager::QueueOf(BasePooling* item) {
  item->CheckEnum();
  if (item->poolName == ePoolName::None) return nullptr;  // a copy no pool made (a template shown as is)
  UpdatePoolAsset(item->poolName);
  auto& queues = DisPoolers[item->poolName];
  if (item->index < 0 || item->index >= static_cast<int>(queues.size())) return nullptr;
  return &queues[static_cast<size_t>(item->index)];
}

void PoolingManager::PushToPooler(BasePooling* item) {
  // The flag keeps a copy from being queued twice; it is set only after the push, so an item
  // without a queue stays unmarked.
  if (!item || item->IsInPool()) return;
  Queue* queue = QueueOf(item);
  if (!queue) return;
  queue->push_back(item);
  item->SetIsInPool(true);
}

// Rotates the queue until the item comes out: those behind it come first, then those before it. When the
// item is not there, one whole pass leaves the order as it was.
void PoolingManager::OutThePooler(BasePooling* item) {
  if (!item) return;
  Queue* queue = QueueOf(item);
  if (!queue) return;
  // The length is read once, which limits the search to one pass. Taking B from A, B, C sends A to
  // the back and leaves C, A.
  for (size_t n = queue->size(); n > 0; --n) {
    Engine::Ref<BasePooling> front = queue->front();
    queue->pop_front();
    if (front == item) {
      item->SetIsInPool(false);
      return;
    }
    queue->push_back(front);
  }
}

int PoolingManager::IdleCount(ePoolName name, int index) const {
  auto it = DisPoolers.find(name);
  if (it == DisPoolers.end() || index < 0 || index >= static_cast<int>(it->second.size())) return 0;
  int n = 0;
  // Destroyed copies stay queued until GetObject drops them, so the queue's size could be too
  // high.
  for (const auto& ref : it->second[static_cast<size_t>(index)]) n += ref.alive() ? 1 : 0;
  return n;
}

int PoolingManager::IdleCount(ePoolName name) const {
  auto it = DisPoolers.find(name);
  if (it == DisPoolers.end()) return 0;
  int n = 0;
  for (int i = 0; i < static_cast<int>(it->second.size()); ++i) n += IdleCount(name, i);
  return n;
}

int PoolingManager::CopyCount(ePoolName name) const {
  auto it = ListObj.find(name);
  if (it == ListObj.end()) return 0;
  int n = 0;
  // Counts living copies, both idle and in use.
  for (const auto& ref : it->second) n += ref.alive() ? 1 : 0;
  return n;
}

GameObject* PoolingManager::Container(ePoolName name) const {
  // Uses find, so asking about an unknown pool adds no entry.
  auto it = parentPoolers.find(name);
  return it == parentPoolers.end() ? nullptr : it->second.get();
}

}  // namespace Korvel::ObjectPool

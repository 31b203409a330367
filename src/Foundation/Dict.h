#pragma once
// Korvel::Helper::Dict<K, V> — a hash map that can be stored: it mirrors its entries into `list`, a plain
// list of key/value pairs, which is all the JSON writer and reader see ({"list":[{"key":…,"value":…}]}).
//
//   Add(key, value) / Add(pair)     a present key logs "The dictionary already contains the key <key>"
//                                   and keeps the old value (never throws)
//   operator[](key), GetElementAtKey(key)   lookup; a missing key is the caller's error (std::out_of_range)
//   dict[key] = value               insert or replace (dict[key]->member reads a member of the value)
//   SetElementAtKey(key, value)     insert or replace
//   TryGetValue, ContainsKey, Remove(key), Clear, Count, Keys, Values, begin/end (pairs, insertion order)
//   Contains(value), Contains(pair), Remove(pair) (by the pair's key only), CopyTo(array, index), IsReadOnly
//   GetRandomElement()              a uniformly drawn pair (the shared generator); not on an empty map
//   OnBeforeSerialize()             mirror the map into `list` (no stale pair survives)
//   OnAfterDeserialize()            rebuild the map from `list`; the first pair of a repeated key wins
//
// Enumeration order is insertion order, so save files list entries in the order they were added.
// Frame thread only.
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Foundation/Random.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"

namespace Korvel::Helper {

template <class K, class V>
class Dict {
 public:
  struct _SerialKVPair {
    K key{};
    V value{};

    friend void to_json(nlohmann::json& j, const _SerialKVPair& pair) {
      j = nlohmann::json::object();
      j["key"] = pair.key;
      j["value"] = pair.value;
    }
    friend void from_json(const nlohmann::json& j, _SerialKVPair& pair) {
      if (auto key = j.find("key"); key != j.end()) key->get_to(pair.key);
      if (auto value = j.find("value"); value != j.end()) value->get_to(pair.value);
    }
  };
  using KeyValuePair = std::pair<K, V>;
  using const_iterator = typename std::vector<KeyValuePair>::const_iterator;

  // The stored form. Written by OnBeforeSerialize, read by OnAfterDeserialize.
  mutable std::vector<_SerialKVPair> list;

  void Add(const K& key, V value) {
    if (ContainsKey(key)) {
      Engine::Log::Error("The dictionary already contains the key " + KeyText(key));
      return;
    }
    Insert(key, std::move(value));
  }
  void Add(const KeyValuePair& item) { Add(item.first, item.second); }

  // What `dict[key]` answers on a dictionary that may change: reading it looks the key up (a missing key is
  // the caller's error, as with a lookup), assigning to it inserts or replaces.
  class Slot {
   public:
    Slot& operator=(V value) {
      dict_.SetElementAtKey(key_, std::move(value));
      return *this;
    }
    Slot& operator=(const Slot& other) { return *this = V(static_cast<const V&>(other)); }
    operator V&() const { return dict_.entries_[dict_.IndexOf(key_)].second; }
    V& value() const { return *this; }
    // Members of the value; a value that is itself reference-like (an alive reference) passes the arrow on.
    decltype(auto) operator->() const {
      if constexpr (requires(V & v) { v.operator->(); }) {
        return value();
      } else {
        return &value();
      }
    }
    template <class T>
    requires(!std::same_as<T, Slot>) && requires(const V& v, const T& t) {
      { v == t } -> std::convertible_to<bool>;
    }
    friend bool operator==(const Slot& slot, const T& other) { return static_cast<const V&>(slot.value()) == other; }
    // Reference-like values (alive references) are read through get() as where they are stored.
    decltype(auto) get() const requires requires(V& v) { v.get(); }
    { return value().get(); }

   private:
    friend class Dict;
    Slot(Dict& dict, const K& key) : dict_(dict), key_(key) {}
    Dict& dict_;
    K key_;
  };

  const V& operator[](const K& key) const { return entries_[IndexOf(key)].second; }
  Slot operator[](const K& key) { return Slot(*this, key); }
  const V& GetElementAtKey(const K& key) const { return (*this)[key]; }
  void SetElementAtKey(const K& key, V value) {
    if (auto found = index_.find(key); found != index_.end()) {
      entries_[found->second].second = std::move(value);
    } else {
      Insert(key, std::move(value));
    }
  }

  bool TryGetValue(const K& key, V& value) const {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    value = entries_[found->second].second;
    return true;
  }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  bool Contains(const V& value) const {
    for (const auto& entry : entries_)
      if (entry.second == value) return true;
    return false;
  }
  bool Contains(const KeyValuePair& item) const {
    auto found = index_.find(item.first);
    return found != index_.end() && entries_[found->second].second == item.second;
  }

  bool Remove(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    const size_t at = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  bool Remove(const KeyValuePair& item) { return Remove(item.first); }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsReadOnly() const { return false; }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(entries_.size());
    for (const auto& entry : entries_) values.push_back(entry.second);
    return values;
  }
  void CopyTo(std::vector<KeyValuePair>& array, int index) const {
    if (index < 0) throw std::out_of_range("index");
    const size_t start = static_cast<size_t>(index);
    if (array.size() < start + entries_.size()) array.resize(start + entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) array[start + i] = entries_[i];
  }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  KeyValuePair GetRandomElement() const { return entries_.at(static_cast<size_t>(Random::Range(0, Count()))); }

  void OnBeforeSerialize() const {
    size_t i = 0;
    for (const auto& entry : entries_) {
      if (i < list.size()) {
        list[i].key = entry.first;
        list[i].value = entry.second;
      } else {
        list.push_back(_SerialKVPair{entry.first, entry.second});
      }
      ++i;
    }
    while (list.size() > entries_.size()) list.pop_back();
  }

  void OnAfterDeserialize() {
    Clear();
    for (const auto& pair : list)
      if (!ContainsKey(pair.key)) Insert(pair.key, pair.value);
  }

  friend void to_json(nlohmann::json& j, const Dict& dict) {
    dict.OnBeforeSerialize();
    j = nlohmann::json::object();
    j["list"] = dict.list;
  }
  friend void from_json(const nlohmann::json& j, Dict& dict) {
    if (!j.is_object()) throw std::invalid_argument("a dictionary is stored as an object");
    std::vector<_SerialKVPair> pairs;
    if (auto stored = j.find("list"); stored != j.end() && !stored->is_null()) stored->get_to(pairs);
    dict.list = std::move(pairs);
    dict.OnAfterDeserialize();
  }

 private:
  static std::string KeyText(const K& key) {
    if constexpr (Engine::DeclaredEnum<K>) {
      return Engine::EnumName(key);
    } else {
      return Engine::Log::detail::ToText(key);
    }
  }
  size_t IndexOf(const K& key) const {
    auto found = index_.find(key);
    if (found == index_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return found->second;
  }
  void Insert(const K& key, V value) {
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
  }

  // The map every operation works on (not stored): entries in insertion order, and a hash index into them.
  std::vector<KeyValuePair> entries_;
  std::unordered_map<K, size_t> index_;
};

}  // namespace Korvel::Helper

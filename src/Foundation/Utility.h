#pragma once
// Korvel::Utility — collection helpers shared by the quiz, audio and analytics code.
//
//   GetRandom(collection)          a uniformly drawn element (the shared generator); T{} for an empty
//                                  collection, or for an absent one (null pointer form)
//   Shuffle(list)                  in place, Sattolo's way: one cycle through every position, so with two
//                                  or more elements none keeps its place
//   AddRange(target, source)       adds every pair of source to target through target's own add; a null
//                                  argument throws std::invalid_argument naming "target" or "source";
//                                  a key already in a std map throws std::invalid_argument (pairs before
//                                  it stay added); a Dict logs its own error and goes on
//   AddElementToArray(array, o)    a new array: o, then the elements of array
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Random.h"

namespace Korvel {

class Utility {
 public:
  Utility() = delete;

  template <class Collection>
  static auto GetRandom(const Collection& collection) -> std::decay_t<decltype(*std::begin(collection))> {
    using T = std::decay_t<decltype(*std::begin(collection))>;
    const int count = static_cast<int>(std::size(collection));
    const int n = Random::Range(0, count);
    int position = 0;
    for (const auto& element : collection) {
      if (position == n) return element;
      ++position;
    }
    return T{};
  }

  template <class Collection>
  static auto GetRandom(const Collection* collection) -> std::decay_t<decltype(*std::begin(*collection))> {
    using T = std::decay_t<decltype(*std::begin(*collection))>;
    if (!collection) return T{};
    return GetRandom(*collection);
  }

  template <class List>
  static void Shuffle(List& list) {
    using std::swap;
    for (int i = static_cast<int>(std::size(list)) - 1; i >= 1; --i) {
      const int j = Random::Range(0, i);  // never i itself: that is what makes it a single cycle
      swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

  template <class Target, class Source>
  static void AddRange(Target* target, const Source* source) {
    if (!target) throw std::invalid_argument("target");
    if (!source) throw std::invalid_argument("source");
    for (const auto& pair : *source) AddPair(*target, pair.first, pair.second);
  }

  template <class T>
  static std::vector<T> AddElementToArray(const std::vector<T>& arrayA, T o) {
    std::vector<T> result;
    result.reserve(arrayA.size() + 1);
    result.push_back(std::move(o));
    result.insert(result.end(), arrayA.begin(), arrayA.end());
    return result;
  }

 private:
  template <class Target, class K, class V>
  static void AddPair(Target& target, const K& key, const V& value) {
    if constexpr (requires { target.Add(key, value); }) {
      target.Add(key, value);
    } else if constexpr (requires { target.try_emplace(key, value); }) {
      if (!target.try_emplace(key, value).second)
        throw std::invalid_argument("An item with the same key has already been added.");
    } else {
      target.emplace_back(key, value);
    }
  }
};

}  // namespace Korvel

#pragma once
// KorvelSDK::Runtime::Core::Utils::CircularArray<T> — reads an array round and round: 0, 1, …, n−1, 0, …
//
//   CircularArray(data)    starts before the first element
//   GetNextValue()         steps on and answers that element (T{} when the array is empty)
//   NextIndex()            the index GetNextValue would answer
//   Data(), IsValid()      the array; whether it has any element
#include <utility>
#include <vector>

namespace KorvelSDK::Runtime::Core::Utils {

template <class T>
class CircularArray {
 public:
  explicit CircularArray(std::vector<T> data) : _data(std::move(data)) {}

  int NextIndex() const { return _index < 0 || _index + 1 >= static_cast<int>(_data.size()) ? 0 : _index + 1; }
  T GetNextValue() {
    _index = NextIndex();
    if (_data.empty()) return T{};
    return _data[static_cast<size_t>(_index)];
  }
  const std::vector<T>& Data() const { return _data; }
  bool IsValid() const { return !_data.empty(); }

 private:
  std::vector<T> _data;
  int _index = -1;
};

}  // namespace KorvelSDK::Runtime::Core::Utils

// Objects behind int handles: handles come from a counter starting at 1 and
// are never reused, so a stale handle can never reach a newer object.
#pragma once

#include <memory>
#include <unordered_map>

namespace jqx {

template <class T>
class HandleTable {
 public:
  int Add(std::unique_ptr<T> object) {
    if (next_ == kLastHandle) return -1;  // exhausted: refuse rather than reuse
    const int h = next_++;
    objects_.emplace(h, std::move(object));
    return h;
  }
  T* Find(int handle) const {
    const auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : it->second.get();
  }
  bool Remove(int handle) { return objects_.erase(handle) > 0; }

 private:
  static constexpr int kLastHandle = 0x7fffffff;
  int next_ = 1;
  std::unordered_map<int, std::unique_ptr<T>> objects_;
};

}  // namespace jqx
